#include "core/rules/auction.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rules/ranking.h"

namespace qv::startturn {
namespace {

// A store that is short of cash bids a base and up to so many hundreds more, whatever else is going on.
struct ModestBid {
    Money cashUpTo;
    Money base;
    int mostHundreds;
};
constexpr Money kAnyLoan = -std::numeric_limits<Money>::min();  // the last amount below 0
// clang-format off
constexpr ModestBid kModestBids[] = {
    {-100'000, 10'000, 100},
    { -75'000, 20'000, 100},
    { -50'000, 20'000, 200},
    { -25'000, 30'000, 200},
    {kAnyLoan, 40'000, 200},
    {  25'000, 50'000, 200},
    {  50'000, 60'000, 200},
    {  75'000, 70'000, 200},
    { 100'000, 80'000, 200},
    { 125'000, 90'000, 350},
};
// clang-format on

Money hundreds(Dice& dice, double fewest, double most) { return 100.0 * dice.random(fewest, most); }

// Between two multiples of the best bid of the earlier auctions.
Money referenceBid(const Game& game, double low, double high) {
    const Money reference = game.g.ACH;
    return low * reference + hundreds(game.dice, 1, std::floor(0.01 * (high * reference - low * reference)));
}

Bid highestBid(const Stores& p) {
    Bid highest{kPlayer, 0};
    for (int i : kStores) {
        if (p[i].AB > highest.amount) highest = {i, p[i].AB};
    }
    return highest;
}

// Of a store that has fallen behind the player in size and has nothing under way.
Money urgentBid(const Game& game, const storeRecord& store, Money highest) {
    Dice& dice = game.dice;
    if (game.g.ACH < kHighestReferenceBid) {
        return highest + 50'000 + (highest > 500'000 ? hundreds(dice, 500, 750) : hundreds(dice, 100, 500));
    }
    const Money bid = referenceBid(game, 0.9, 1.5);
    const Money playersBid = game.player.AB;
    if (playersBid <= bid || store.CN <= 10'000'000) return bid;
    return playersBid < 2'000'000 ? playersBid + hundreds(dice, 100, 1'000) : playersBid - hundreds(dice, 1'000, 2'000);
}

// Against the player or a larger store.
Money rivalBid(const Game& game, const storeRecord& store, Money highest) {
    const bool outbids = game.dice.random(1, 300) < 100 && store.PMT == 0;
    if (!outbids || highest > 1'000'000) return referenceBid(game, 0.9, 1.25);
    return highest + 50'000 + hundreds(game.dice, 10, highest > 500'000 ? 750 : 500);
}

Money chooseBid(const Game& game, const storeRecord& store) {
    if (game.player.spendable() < 1'000 && store.spendable() < 0) return 1'000 + 10 * game.dice.random(1, 100);
    for (const ModestBid& modest : kModestBids) {
        if (store.CN <= modest.cashUpTo) return modest.base + hundreds(game.dice, 1, modest.mostHundreds);
    }

    const Bid highest = highestBid(game.p);
    if (store.PMT == 0 && store.isIdle() && store.SS < game.player.SS) return urgentBid(game, store, highest.amount);
    if (highest.store == kPlayer || store.SS < game.p[highest.store].SS) return rivalBid(game, store, highest.amount);
    if (store.PMT == 0) return referenceBid(game, 0.9, 1.25);
    return store.PMT == 1 ? referenceBid(game, 0.7, 1.15) : referenceBid(game, 0.5, 0.8);
}

// A store in debt draws on its credit rather than give way to a player who is deeper in debt.
Money leastBidOnCredit(const Game& game, const storeRecord& store) {
    if (game.g.LV == Level::Beginner) return game.dice.random(0.1 * store.ML, 0.25 * store.ML);
    return game.dice.random(0.2 * store.ML, 0.5 * store.ML);
}

void awardPermit(Game& game, storeRecord& winner) {
    ++winner.PMT;
    winner.CN -= winner.AB;
    game.g.AC = Auction::None;
    for (storeRecord& store : game.p) store.DBL = -kDoubledBidMarks.draw(game.dice);
}

}  // namespace

void bidAuction(Game& game, int i) {
    storeRecord& store = game.p[i];
    store.AB = 0;
    store.AB = chooseBid(game, store);
    if (store.CN < 0 && store.AB < game.player.AB && store.CN > game.player.CN) {
        store.AB = std::max(store.AB, leastBidOnCredit(game, store));
    }
}

void auctionResult(Game& game) {
    GameState& g = game.g;
    PerStore<Money> bids;
    for (int i : kStores) bids[i] = countedBid(game.p[i]);
    const Ranking ranking = rankBy(bids, getNum(game.dice));

    g.ACW = {ranking[1], bids[ranking[1]]};
    g.ACS = {ranking[2], bids[ranking[2]]};
    if (g.ACW.store == kPlayer && g.ACW.amount == 0) {
        // The player gets no permit for nothing: the next two stores are shown with token bids.
        g.ACW = {ranking[2], 500.0 + 10 * game.dice.random(1, 10)};
        g.ACS = {ranking[3], 100.0 + 10 * game.dice.random(1, 10)};
    }

    if (g.ACW.amount == g.ACS.amount) {
        g.AC = Auction::Tied;
    } else {
        awardPermit(game, game.p[g.ACW.store]);
    }
    g.ACH = std::min(std::max(g.ACH, g.ACW.amount), kHighestReferenceBid);
}

}  // namespace qv::startturn
