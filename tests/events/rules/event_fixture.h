#pragma once

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/state/game.h"
#include "support/loaded_dice.h"

namespace qv::test {

// A draw that a rule must ask for, and how it falls. With `upTo`, every face from `falls` to there is tried.
struct Draw {
    int low;
    int high;
    int falls;
    int upTo = falls;
};
using Draws = std::vector<Draw>;

// The draw among so many wordings, all of which are tried.
inline Draw wordings(int count) { return {1, count, 1, count}; }

// Every way in which the draws are meant to fall.
inline std::vector<Draws> everyFall(const Draws& draws) {
    std::vector<Draws> ways{draws};
    for (std::size_t at = 0; at < draws.size(); ++at) {
        for (int face = draws[at].falls + 1; face <= draws[at].upTo; ++face) ways.emplace_back(draws)[at].falls = face;
    }
    return ways;
}

inline std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream reader(text);
    for (std::string word; reader >> word;) words.push_back(word.substr(0, word.find_last_not_of(".,?!") + 1));
    return words;
}

// The amounts, rates, counts and shares that a text names, such as "140 $2,100".
inline std::string figuresIn(const std::string& text) {
    std::string figures;
    for (const std::string& word : wordsOf(text)) {
        if (word.find_first_of("0123456789") != std::string::npos || word == "quarter" || word == "third") {
            figures += (figures.empty() ? "" : " ") + word;
        }
    }
    return figures;
}

using Change = void (*)(storeRecord&);
inline void unchanged(storeRecord&) {}

// The units of the five products that the stores carry, the first and the last of the catalogue among them.
inline void stock(storeRecord& store, const std::array<int, 5>& units) {
    auto next = units.begin();
    for (const int j : {1, 2, 3, 35, 50}) store.U[j] = *next++;
}

// No two fields hold the same value, and no field the same in two stores, so a rule that takes the wrong one shows it.
// For that, some levels lie beyond their scales. The player's store has the values as they stand here.
inline storeRecord distinctStore(int i) {
    const int step = i - kPlayer;
    const auto level = [step](int value) { return value + step; };
    const auto score = [step](int value) { return value + 10 * step; };
    const auto money = [step](Money value) { return value + 100 * step; };
    // clang-format off
    storeRecord store{
        .CH = Owner{i}, .TOD = level(5),
        .CN = money(910'000), .CNS = money(820'000), .TXB = money(730'000), .ML = money(240'000),
        .SR = level(2), .LR = level(8), .IPL = money(850), .SPF = money(61'000), .TODW = money(52'000),
        .SS = level(7), .SSL = level(6), .SSX = level(-14), .CMP = level(13), .CC = money(600'000),
        .PMT = level(12), .DBL = level(-33),
        .AD = level(9), .ADL = money(43'000), .ADLL = money(34'000), .IMG = level(10), .IMGL = money(25'000),
        .PUS = level(11), .PUSL = money(16'000), .MNT = level(3), .MNTL = money(17'000), .MNTS = level(60),
        .EMN = level(70), .EMP = money(1'511), .EMPS = level(4), .EMPL = money(98'000),
        .EMM = score(647), .EMMS = score(130),
        .INR = money(3'000), .INC = level(1), .INL = money(19'000), .INA = level(15), .REP = score(531),
    };
    // clang-format on
    stock(store, {score(201), 1, 6, 4, 2});
    store.UP.items = {251.0 + step, 100, 7};
    store.UP[35] = 310;
    store.UP[50] = 45;
    store.COG[35] = 400;
    return store;
}

// Week 20 without news. The player is the poorest, has 700 units of shelf with 486 of them free, and is building.
struct EventGame {
    EventGame() {
        root.g.LV = Level::Beginner;
        root.g.GT = 20;
        root.g.TXR = 23;
        root.g.WEP = 12;
        for (const int j : kProducts) {
            root.g.PD.PV[j] = 300 + j;
            root.g.PD.PD[j] = 1'000 + j;
        }
        for (const int j : {1, 2, 3, 35}) root.g.PD.FS[j] = ProductMarket::kOnMarket;
        for (const int i : kStores) root.p[i] = distinctStore(i);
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

    // The whole game is compared; the fields that events change most only say where to look.
    void checkRecords(const SaveRoot& expected, int i) const {
        const auto gist = [i](const SaveRoot& game) { return std::tuple(game.p[i].CN, game.p[i].REP, game.p[i].EMM); };
        EXPECT_TRUE(root == expected) << "cash, reputation and morale are " << testing::PrintToString(gist(root))
                                      << " and should be " << testing::PrintToString(gist(expected));
    }

    SaveRoot root;
    LoadedDice dice;
    Game game{root, dice};
    storeRecord& me = root.p[kPlayer];
    double temp = 0;

private:
    std::vector<LoadedDice::Range> expected_;
};

}  // namespace qv::test
