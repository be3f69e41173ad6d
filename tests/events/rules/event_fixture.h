#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/state/game.h"
#include "support/loaded_dice.h"

namespace qv::test {

// A draw that a rule must ask for, and how it falls.
struct Draw {
    int low;
    int high;
    int falls;
};
using Draws = std::vector<Draw>;

using Change = void (*)(storeRecord&);
inline void unchanged(storeRecord&) {}

// Week 20 without news. Every store has 200 units of shelf, 14 of them filled, and a wing under construction.
struct EventGame {
    EventGame() {
        root.g.LV = Level::Beginner;
        root.g.GT = 20;
        root.g.WEP = 12;
        root.g.PD.PV = PerProduct<Money>::filledWith(100);
        root.g.PD.PD = PerProduct<int>::filledWith(1'000);
        for (const int j : {1, 2, 3, 35}) root.g.PD.FS[j] = ProductMarket::kOnMarket;
        for (const int i : kStores) {
            storeRecord& store = root.p[i];
            store.CH = Owner{i};
            store.SS = 2;
            store.CN = 100'000;
            store.CMP = 6;
            store.SR = 4;
            store.EMM = 700;
            store.U.items = {8, 1, 5};
            store.UP.items = {250, 100, 7};
        }
    }

    void expectDraws(const Draws& draws) {
        std::vector<int> values;
        expected_.clear();
        for (const Draw& draw : draws) {
            values.push_back(draw.falls);
            expected_.push_back({draw.low, draw.high});
        }
        dice.load(values);
        dice.asked.clear();
    }
    void checkDraws() const { EXPECT_EQ(dice.asked, expected_); }

    SaveRoot root;
    LoadedDice dice;
    Game game{root, dice};
    storeRecord& me = root.p[kPlayer];
    double temp = 0;

private:
    std::vector<LoadedDice::Range> expected_;
};

}  // namespace qv::test
