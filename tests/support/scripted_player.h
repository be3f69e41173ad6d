#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/kit/town_map.h"
#include "drive/harness.h"

namespace qv::test {

// A sound shopkeeper who changes the game only through the controls on the screen, though it peeks at the records to
// make up its mind. It throws when a control that it needs is not there.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(drive::Harness& harness) : harness_(harness), game_(harness.quarvelia.myApp.game) {}

    // Plays the turn if it is the player's, and otherwise answers the screen on show.
    void step() {
        if (!TownMap::isPlace(harness_.scene())) return moveOn();
        setBudgets();
        expand();
        stockUp();
        setPrices();
        endTurn();
    }

    // As step(), but ends its turns without doing anything.
    void idleStep() { TownMap::isPlace(harness_.scene()) ? endTurn() : moveOn(); }

private:
    bool tryPress(const std::string& control) {
        if (!harness_.tryPress(control)) return false;
        harness_.wait(650ms);
        return true;
    }

    void press(const std::string& control) {
        if (!tryPress(control)) throw std::runtime_error("no control " + control + " on " + harness_.scene());
    }

    void dismissAll() {
        while (tryPress("dismiss")) {
        }
    }

    void openMap() {
        dismissAll();
        tryPress("menu");
        dismissAll();
    }

    void visit(const std::string& place) {
        openMap();
        press(place + "Touch");
        dismissAll();
    }

    void type(double amount) {
        press("field");
        for (char digit : std::to_string(std::llround(amount))) press({digit});
        press("OK");
    }

    // Scrolls down the list to the row first, so rows must be asked for in order.
    void selectRow(int row) {
        const std::string name = "row" + std::to_string(row);
        for (int drags = 0; !tryPress(name); ++drags) {
            if (drags > kProductCount) throw std::runtime_error("cannot scroll to " + name);
            harness_.drag({100, 220}, {100, 120});
        }
    }

    void moveOn() {
        if (harness_.scene() == "event_auction" && tryPress("OK")) return bid();
        const bool agrees = harness_.scene() == "event_winner" || game_.player.onStrike();
        for (const char* control : {"dismiss", "done", "OK", agrees ? "Yes" : "No", "NOPE"}) {
            if (tryPress(control)) return;
        }
        throw std::runtime_error("no way on from " + harness_.scene());
    }

    void bid() {
        const storeRecord& store = game_.player;
        type(store.PMT > 0 ? 0 : std::clamp(std::floor(store.CN / 4), 0.0, 3 * game_.g.ACH));
        press("ENTER BID");
        tryPress("YES");
    }

    void setBudgets() {
        if (game_.player.EMPS == 4) return;
        const auto choose = [&](const char* level) {
            press("Change Budget");
            press(level);
        };
        visit("marketing");
        int row = 0;
        for (const char* level : {"TV", "Pleasant", "Generous Donor"}) {
            selectRow(++row);
            choose(level);
        }
        visit("building");
        choose("Extra");
        visit("labor");
        choose("Respectable");
    }

    void expand() {
        const storeRecord& store = game_.player;
        if (store.PMT == 0 || !store.isIdle() || store.CN < 3 * store.CC) return;
        visit("building");
        press("Start Now");
        tryPress("YES");
    }

    // Spreads the free space over the offered products that promise the most, as far as the credit goes.
    PerProduct<int> shoppingList() const {
        const ProductMarket& market = game_.market;
        const storeRecord& store = game_.player;
        auto byWorth = kProducts;
        std::ranges::stable_sort(byWorth, std::greater(), [&](int j) { return market.PV[j] * (100 - market.PQ[j]); });

        PerProduct<int> list;
        int space = freeSpace(game_.g, store);
        Money budget = std::max(store.spendable(), 0.0);
        for (double shareOfDemand : {0.3, 0.6, 2.0}) {
            for (int j : byWorth) {
                const int wanted = static_cast<int>(shareOfDemand * market.PD[j]) - store.U[j] - list[j];
                const int affordable = static_cast<int>(std::min(budget / wholesaleCost(j), 1e6));
                const int units = std::max(0, std::min({wanted, market.PA[j] - list[j], space, affordable}));
                list[j] += units;
                space -= units;
                budget -= units * wholesaleCost(j);
            }
        }
        return list;
    }

    void stockUp() {
        visit("wholesaler");
        const PerProduct<int> list = shoppingList();
        int row = 0;
        for (int j : kProducts) {
            row += game_.market.FSN[j];
            if (list[j] == 0) continue;
            selectRow(row);
            press("buy");
            type(list[j]);
            press("BUY");
        }
    }

    // The scarcer a product is in town, the dearer.
    Money priceFor(int j) const {
        double supply = 0;
        for (const storeRecord& store : game_.p) supply += store.U[j];
        return std::floor(std::clamp(game_.market.PD[j] / supply, 1.5, 3.9) * game_.market.PV[j]);
    }

    void setPrices() {
        visit("store");
        const storeRecord& store = game_.player;
        int row = 0;
        for (int j : kProducts) {
            if (store.U[j] == 0) continue;
            ++row;
            const Money price = priceFor(j);
            if (store.UP[j] == price) continue;
            selectRow(row);
            press("edit");
            type(price);
            press("SET PRICE");
        }
    }

    void endTurn() {
        openMap();
        press("endTurn");
        tryPress("YES");
    }

    drive::Harness& harness_;
    const Game& game_;
};

}  // namespace qv::test
