#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "support/games.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

constexpr Level kLevels[] = {Level::Beginner, Level::Intermediate, Level::Expert, Level::Master};

void checkClosedWeek(const Game& game) {
    ASSERT_TRUE(std::ranges::is_permutation(game.p, kStores, {}, &storeRecord::TOD));
    ASSERT_GE(std::ranges::min(game.market.PA), 0);
    for (int i : kStores) {
        const storeRecord& store = game.p[i];
        ASSERT_GE(std::ranges::min(store.U), 0);
        ASSERT_GE(freeSpace(game.g, store), 0);
        ASSERT_EQ(store.SPF, std::accumulate(store.USPF.begin(), store.USPF.end(), 0.0));
        ASSERT_EQ(store.CN, std::floor(store.CN));
        ASSERT_TRUE(i == kPlayer || !store.isBankrupt());
    }
}

TEST(LongGame, StaysSoundAndSavesFaithfullyAtEveryLevel) {
    const test::TempFolder folder;
    loadsave::SaveFiles files(folder.path());
    for (Level level : kLevels) {
        for (int seed : {1, 2, 3}) {
            SaveRoot myData = test::startedGame(level, seed);
            SeededDice dice(seed);
            Game game(myData, dice);
            while (game.g.GT < 400) {
                SCOPED_TRACE(testing::Message()
                             << "level " << code(level) << " seed " << seed << " week " << game.g.GT);
                test::manageStore(game);
                test::finishWeek(game);
                ASSERT_NO_FATAL_FAILURE(checkClosedWeek(game));
                if (game.g.GT % 40 == 0) {
                    ASSERT_TRUE(files.saveSlot(myData));
                    const auto saved = files.loadSlot(1);
                    ASSERT_TRUE(saved && saved->g == game.g && saved->p == game.p);
                }
                test::beginWeek(game);
            }
        }
    }
}

}  // namespace
}  // namespace qv
