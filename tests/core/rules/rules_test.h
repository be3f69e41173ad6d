#pragma once

#include <gmock/gmock.h>

#include "core/rules/changes.h"
#include "support/games.h"
#include "support/loaded_dice.h"
#include "support/varied_game.h"

namespace qv::test {

using Ranges = std::vector<LoadedDice::Range>;

// A game with nothing on the market, for a test to set up just what its rule looks at. Store 2 is the rival.
class RulesTest : public testing::Test {
protected:
    RulesTest() { restart(Level::Beginner, 1); }

    void restart(Level level, int week, const std::vector<int>& draws = {}) {
        myData = startedGame(level);
        g.GT = week;
        market = {};
        roll(draws);
    }

    // The varied game instead, for a test of which fields a rule reads and writes.
    void resume(const std::vector<int>& draws = {}) {
        myData = variedGame();
        roll(draws);
    }

    Fields changesBy(auto rule, auto... arguments) {
        const SaveRoot before = myData;
        rule(game, arguments...);
        return changes(before, myData);
    }

    void roll(const std::vector<int>& draws) {
        dice.load(draws);
        dice.asked.clear();
    }

    void launch(int j, Money value, int demand, int offered = 0) {
        market.FS[j] = ProductMarket::kOnMarket;
        market.PV[j] = value;
        market.PD[j] = demand;
        market.PA[j] = offered;
    }

    Ranges firstDraws(int count) const {
        return {dice.asked.begin(), dice.asked.begin() + std::min<int>(count, std::ssize(dice.asked))};
    }

    LoadedDice dice;
    SaveRoot myData;
    Game game{myData, dice};
    GameState& g = game.g;
    ProductMarket& market = game.market;
    storeRecord& player = game.player;
    storeRecord& rival = game.p[2];
};

}  // namespace qv::test
