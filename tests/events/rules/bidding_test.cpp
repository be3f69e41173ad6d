/*
 * Pins the amounts and texts of two sets of rules, bids and the tax notice. The functions take
 * numbers or records and give back an amount or a text, so tables of cases with values on either
 * side of each limit do most of the work.
 */
#include "events/rules/bidding.h"

#include <gmock/gmock.h>

#include <map>

#include "event_fixture.h"
#include "events/rules/tax_notice.h"

namespace qv::test {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

TEST(Bidding, ArrowsTakeBiggerStepsWithBiggerBids) {
    const std::pair<Money, Money> ups[] = {{0, 1'000}, {9'999, 10'999}, {10'000, 20'000}};
    // Downward the step grows at 20,000, not at 10,000, so that a step up from 10,000 can be
    // undone exactly. 999 stops at 0.
    const std::pair<Money, Money> downs[] = {{999, 0},         {1'001, 1},         {19'999, 18'999},
                                             {20'000, 10'000}, {199'999, 189'999}, {200'000, 175'000}};
    for (const auto& [from, to] : ups) EXPECT_EQ(bidStepUp(from), to);
    for (const auto& [from, to] : downs) EXPECT_EQ(bidStepDown(from), to);
}

TEST(Bidding, PresetsAreSharesOfTheHighestWinningBid) {
    const GameState g{.ACH = 130'001};
    std::map<std::string, Money> amounts;
    for (const BidPreset& preset : kBidPresets) amounts[preset.label] = preset.amount(g);
    // A quarter, a half and the whole of 130,001, with the cents kept.
    EXPECT_EQ(amounts, (decltype(amounts){{"LESS", 32'500.25}, {"MID", 65'000.5}, {"MORE", 130'001}}));
}

// The credit limit is $240,000, and the highest winning bid so far $125,000.
TEST(Bidding, ABidIsCheckedAgainstCreditCashAndSense) {
    struct Case {
        Money cash;
        Money bid;
        BidCheck::Kind kind;
        Money placed;
        const char* says;
    };
    // Cash of 50,000 and the limit of 240,000 allow 290,000; a higher bid is cut to that. A store
    // already 240,000 in debt gets no credit, even for a bid of 0. Bids above one and a half times
    // the highest win, 1.5 * 125,000 = 187,500, are questioned even when cash covers them.
    const Case cases[] = {
        {50'000, 0, BidCheck::Question, 0, "sure you want to bid $0"},
        {50'000, 290'001, BidCheck::Question, 290'000, "only afford $290,000."},
        {50'000, 290'000, BidCheck::Question, 290'000, "borrow $240,000 to pay $290,000."},
        {50'000, 50'001, BidCheck::Question, 50'001, "borrow $1 to pay $50,001."},
        {1, 30'000, BidCheck::Question, 30'000, "borrow $29,999 to pay $30,000."},
        {-239'999, 2, BidCheck::Question, 1, "only afford $1."},
        {-240'000, 1, BidCheck::NoCredit, 0, "exceeded your loan limit"},
        {-240'000, 0, BidCheck::NoCredit, 0, "exceeded your loan limit"},
        {-300'000, 0, BidCheck::NoCredit, 0, "exceeded your loan limit"},
        {-1, 200'000, BidCheck::Question, 200'000, "borrow $200,000 to place"},
        {0, 100'000, BidCheck::Accepted, 100'000, "bid of $100,000 has been"},
        {187'500, 187'500, BidCheck::Accepted, 187'500, "submitted"},
        {500'000, 187'501, BidCheck::Question, 187'501, "sure you want to bid $187,501"},
        {500'000, 32'500.25, BidCheck::Accepted, 32'500.25, "$32,500.25"},
    };
    for (const Case& c : cases) {
        EventGame e;
        e.me.CN = c.cash;
        EXPECT_THAT(checkBid(e.root.g, e.me, c.bid), FieldsAre(c.kind, c.placed, HasSubstr(c.says)));
    }
}

// The function takes the bid before doubling.
TEST(Bidding, TheGrandSupremoNamesTheDoubledBid) { EXPECT_EQ(figuresIn(doubledBidNotice(40'000).cardText), "$80,000"); }

// A negative amount is a refund and is shown without its sign.
TEST(TaxNotice, TellsARefundFromABill) {
    EXPECT_THAT(taxNotice(-1'200), FieldsAre("Tax Refund", HasSubstr("You get a $1,200 tax refund")));
    EXPECT_THAT(taxNotice(-1), FieldsAre("Tax Refund", HasSubstr("You get a $1 tax refund")));
    EXPECT_THAT(taxNotice(0), FieldsAre("No Taxes", HasSubstr("owe no taxes")));
    EXPECT_THAT(taxNotice(1), FieldsAre("Tax Time", HasSubstr("You must pay $1 in taxes")));
}

}  // namespace
}  // namespace qv::test
