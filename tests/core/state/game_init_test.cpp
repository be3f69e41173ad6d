/*
 * Checks what a new game starts with: cash, credit, condition and products by level, the dice
 * drawn for each store, and the owners and slot that are taken. build fills the state, stores and
 * market of an existing save, and start then settles the owners and the slot, so it comes second.
 */
#include "core/state/game_init.h"

#include <gmock/gmock.h>

#include "support/loaded_dice.h"
#include "support/varied_game.h"

namespace qv {
namespace {

TEST(NewGame, StartsByLevel) {
    struct Case {
        Level level;
        Money cash, credit;
        int condition, products;
    };
    const Case cases[] = {
        {Level::Beginner, 40'000, 200'000, 100, 5},
        {Level::Intermediate, 30'000, 200'000, 90, 6},
        {Level::Expert, 20'000, 250'000, 80, 7},
        {Level::Master, 10'000, 300'000, 70, 8},
    };
    for (const Case& c : cases) {
        SeededDice dice(code(c.level));
        // The save is not a fresh one, so a value that build failed to set could show.
        SaveRoot myData = test::variedGame();
        Game game(myData, dice);
        game_init::build(game, c.level);

        EXPECT_EQ(std::tuple(game.g.LV, game.g.GT, game.g.WP), std::tuple(c.level, 1, 5'000'000));
        for (int i : kStores) {
            const storeRecord& store = game.p[i];
            EXPECT_THAT((std::array{store.CN, store.CNS, store.TXB, store.GRH[1]}), testing::Each(c.cash));
            EXPECT_EQ(std::tuple(store.ML, store.MNTS, store.TOD, store.UP[7]),
                      std::tuple(c.credit, c.condition, i, 350));
            EXPECT_FALSE(store.hasGrown() || store.onStrike());
        }
        EXPECT_EQ(std::ranges::count(game.market.FSN, true), c.products);
        for (int j : kProducts) {
            EXPECT_EQ(game.market.onMarket(j), game.market.FSN[j]);
            EXPECT_EQ(game.market.onMarket(j), game.market.PA[j] >= 125);
        }
    }
}

TEST(NewGame, DrawsEachStoresFlagsAndFirstCostOfExpanding) {
    test::LoadedDice dice;
    // Three draws per store: for store 2 the 50 becomes an SSX of -50, and the 200 goes to EMMS
    // unchanged.
    dice.load({1, 100, 10, /* store 2 */ 50, 200, 25});
    const Stores p = game_init::player({.LV = Level::Expert}, Level::Expert, dice);
    EXPECT_EQ(std::tuple(p[2].SSX, p[2].EMMS, p[2].CC), std::tuple(-50, 200, 262'500));
    dice.asked.resize(3);
    EXPECT_EQ(dice.asked, (std::vector<test::LoadedDice::Range>{{1, 50}, {100, 200}, {10, 25}}));
}

TEST(NewGame, OnlyANewcomerOnAnEasyLevelIsSparedWeakStartingProducts) {
    const auto weakestDemand = [](Level level, int gamesStarted) {
        SeededDice dice(1);
        SaveRoot myData = test::variedGame();
        myData.GP = gamesStarted;
        Game game(myData, dice);
        int weakest = 1000;
        // One game could be strong by luck, so the weakest product of 20 games is taken. The two
        // checks for less than 125 need just one such product among them.
        for (int games = 0; games < 20; ++games) {
            game_init::build(game, level);
            for (int j : kProducts) {
                if (game.market.onMarket(j)) weakest = std::min(weakest, game.market.PD[j]);
            }
        }
        return weakest;
    };
    EXPECT_GE(weakestDemand(Level::Intermediate, 2), 125);
    EXPECT_LT(weakestDemand(Level::Intermediate, 3), 125);
    EXPECT_LT(weakestDemand(Level::Expert, 0), 125);
}

TEST(NewGame, TheOtherOwnersFollowThePlayersAndTheSlotIsTaken) {
    SeededDice dice(1);
    SaveRoot myData = test::variedGame();
    // start marks the slot that SLP names, so 3 joins slot 4 among the used ones.
    myData.SLP = 3;
    Game game(myData, dice);
    game_init::build(game, Level::Expert);
    game_init::start(game, Owner::Doc);

    std::vector<int> owners;
    for (const storeRecord& store : game.p) owners.push_back(code(store.CH));
    // Doc is owner 5, and the other stores take the following numbers, wrapping to 1 after 6.
    EXPECT_THAT(owners, testing::ElementsAre(5, 6, 1, 2, 3, 4));
    for (int slot : kSlots) EXPECT_EQ(myData.slotIsUsed(slot), slot == 3 || slot == 4);
    EXPECT_EQ(std::pair(myData.GP, game.g.SCR), std::pair(6, ResumePoint::PlayersTurn));
}

}  // namespace
}  // namespace qv
