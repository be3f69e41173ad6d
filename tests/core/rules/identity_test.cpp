/*
 * Checks that a store's name and picture come from the records passed in: store 1 is marked
 * "(me)", and store 4 shows player2.png.
 */
#include "core/rules/identity.h"

#include <gmock/gmock.h>

#include "support/varied_game.h"

namespace qv {
namespace {

TEST(Identity, AStoreGoesByItsOwnerAndNotByItsNumber) {
    const Stores p = test::variedGame().p;
    std::vector<std::string> names;
    for (int i : kStores) names.push_back(startturn::markedName(p, i));
    EXPECT_THAT(names, testing::ElementsAre("Doc (me)", "Grix", "Quila", "Cass", "Siggy", "Zunk"));
    EXPECT_EQ(startturn::playerImage(p, 4), "PNG/player2.png");
}

}  // namespace
}  // namespace qv
