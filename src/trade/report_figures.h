// The figures of the weekly reports and of the accounting pages.
#pragma once

#include <vector>

#include "core/state/game.h"

namespace qv {

// The products that the store had on its shelves in last week's sale.
std::vector<int> carriedProducts(const storeRecord& store);

// Who made last week's profit on one product.
struct ProfitShares {
    PerStore<int> storeShare;     // whole percent
    std::vector<int> chartstore;  // the player, then each rival that made a profit
    bool anyProfit = false;
};

ProfitShares profitShares(const Stores& p, int j);

// What this week will cost the player as the budgets stand.
struct Overhead {
    Money wages, maintenance, image, publicService, insurance, ads, loanInterest;

    Money total() const { return wages + maintenance + image + publicService + insurance + ads + loanInterest; }
};

Overhead comingOverhead(const Game& game);

// How the player's last week went.
struct WeekResult {
    Money profit;
    Money overhead;
    int fill;  // stock left, in percent of the shelves

    // Profit for each dollar of overhead.
    double ratio() const;
};

WeekResult lastWeeksResult(const Game& game);

}  // namespace qv
