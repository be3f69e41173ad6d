/*
 * Checks that byNumber merges lists into one map ordered by number, and throws std::logic_error
 * when a number repeats, within one list or across two.
 */
#include "events/rules/numbered.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Numbered, NoNumberMayBeListedTwice) {
    using List = Numbered<char>;
    EXPECT_EQ(byNumber({List{{2, 'a'}}, List{{1, 'b'}}}), (std::map<int, char>{{1, 'b'}, {2, 'a'}}));
    EXPECT_THROW(byNumber({List{{1, 'a'}, {1, 'b'}}}), std::logic_error);
    EXPECT_THROW(byNumber({List{{1, 'a'}}, List{{1, 'b'}}}), std::logic_error);
}

}  // namespace
}  // namespace qv
