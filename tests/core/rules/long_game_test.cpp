#include <gtest/gtest.h>

#include <numeric>

#include "core/state/save_fields.h"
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

// Every rule and every draw has a part in these figures, which were reckoned apart from the game's code. A rule that is
// changed on purpose changes them: take the new ones once that rule's own tests pass.
TEST(LongGame, TheSameDiceBringTheSameFortunesToTheDollar) {
    const std::pair<Level, std::array<Money, kStoreCount>> cases[] = {
        {Level::Beginner, {46'019'216, 55'688'178, 40'244'687, 68'573'222, 37'200'804, 38'500'096}},
        {Level::Intermediate, {21'344'060, 34'894'717, 72'780'303, 27'276'961, 70'244'081, 38'806'039}},
        {Level::Expert, {7'210'730, 51'881'963, 28'043'139, 18'861'989, 53'176'054, 61'375'414}},
        {Level::Master, {7'428'419, 18'929'828, 33'797'745, 40'012'158, 45'862'312, 17'991'832}},
    };
    for (const auto& [level, cash] : cases) {
        SaveRoot myData = test::startedGame(level, 2);
        SeededDice dice(2);
        Game game(myData, dice);
        while (game.g.GT < 100) test::playWeek(game);
        EXPECT_EQ(fieldOfEach(game.p, &storeRecord::CN).items, cash) << "level " << code(level);
    }
}

// Puts each number that has a range at one of its ends, or leaves it.
struct Stretcher {
    Dice& dice;

    template <loadsave::Number T, std::derived_from<loadsave::Between> Limits>
    void operator()(const char*, T& value, const Limits& limits) const {
        const int end = std::is_enum_v<T> ? 0 : dice.random(-1, 2);
        if (end != 0) value = static_cast<T>(end < 0 ? limits.low : limits.high);
    }
    template <loadsave::Number T, int N, std::derived_from<loadsave::Between> Limits>
    void operator()(const char* key, OneBased<T, N>& list, const Limits& limits) const {
        for (T& value : list) (*this)(key, value, limits);
    }
    void operator()(const char*, const auto&...) const {}
};

// It is the sanitizers that find an overflow here. A figure that a week pushes past what a save holds is held there, so
// that the game is saved, and taken up again, every week.
TEST(LongGame, GoesOnFromTheEdgesOfWhatASaveMayHold) {
    const test::TempFolder folder;
    loadsave::SaveFiles files(folder.path());
    for (int seed = 0; seed < 40; ++seed) {
        SaveRoot myData = test::lateGame(kLevels[seed % 4], 10 + seed, seed);
        SeededDice dice(seed);
        Game game(myData, dice);
        loadsave::listFields(game.g, Stretcher{dice});
        loadsave::listFields(game.market, Stretcher{dice});
        for (int i : kStores) {
            loadsave::listFields(game.p[i], Stretcher{dice});
            game.p[i].TOD = i;
        }
        ASSERT_EQ(std::ranges::max(game.market.PD), loadsave::kMarketUnits.high);

        for (int week = 0; week < 30; ++week) {
            test::playWeek(game);
            ASSERT_TRUE(files.saveSlot(myData) && files.saveRoot(myData)) << "seed " << seed << " week " << week;
            const auto resumed = files.loadSlot(myData.SLP);
            ASSERT_TRUE(resumed);
            std::tie(game.g, game.p) = std::tie(resumed->g, resumed->p);
        }
        for (const storeRecord& store : game.p) {
            EXPECT_TRUE(std::isfinite(store.CN));
            EXPECT_GE(std::ranges::min(store.U), 0);
        }
    }
}

}  // namespace
}  // namespace qv
