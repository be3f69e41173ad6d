#include "events/rules/bidding.h"

#include <gmock/gmock.h>

#include "events/rules/tax_notice.h"

namespace qv {
namespace {

TEST(Bidding, ArrowsTakeBiggerStepsWithBiggerBids) {
    const std::pair<Money, Money> ups[] = {{0, 1'000}, {9'500, 10'500}, {10'000, 20'000}};
    const std::pair<Money, Money> downs[] = {{999, 0},         {1'500, 500},       {19'000, 18'000},
                                             {20'000, 10'000}, {199'000, 189'000}, {200'000, 175'000}};
    for (const auto& [from, to] : ups) EXPECT_EQ(bidStepUp(from), to);
    for (const auto& [from, to] : downs) EXPECT_EQ(bidStepDown(from), to);
}

TEST(Bidding, ABidIsCheckedAgainstCreditCashAndSense) {
    struct Case {
        Money cash;
        Money bid;
        BidCheck::Kind kind;
        Money placed;
        const char* says;
    };
    const Case cases[] = {
        {50'000, 0, BidCheck::Question, 0, "sure you want to bid $0"},
        {50'000, 300'000, BidCheck::Question, 250'000, "only afford $250,000."},
        {-200'000, 1, BidCheck::NoCredit, 0, "exceeded your loan limit"},
        {-200'000, 0, BidCheck::NoCredit, 0, "exceeded your loan limit"},
        {-300'000, 0, BidCheck::NoCredit, 0, "exceeded your loan limit"},
        {20'000, 220'000, BidCheck::Question, 220'000, "borrow $200,000 to pay $220,000."},
        {-150'000, 40'000, BidCheck::Question, 40'000, "borrow $40,000 to place"},
        {0, 100'000, BidCheck::Accepted, 100'000, "bid of $100,000 has been"},
        {187'500, 187'500, BidCheck::Accepted, 187'500, "submitted"},
        {500'000, 187'501, BidCheck::Question, 187'501, "sure you want to bid $187,501"},
        {500'000, 32'500.25, BidCheck::Accepted, 32'500.25, "$32,500.25"},
    };
    for (const Case& c : cases) {
        const BidCheck check = checkBid(GameState{}, storeRecord{.CN = c.cash}, c.bid);
        EXPECT_THAT(check, testing::FieldsAre(c.kind, c.placed, testing::HasSubstr(c.says)));
    }
}

TEST(TaxNotice, TellsARefundFromABill) {
    EXPECT_EQ(taxNotice(-1'200).cardText, "You get a $1,200 tax refund due to losses this quarter.");
    EXPECT_EQ(taxNotice(0).cardTitle, "No Taxes");
    EXPECT_EQ(taxNotice(1).cardTitle, "Tax Time");
}

}  // namespace
}  // namespace qv
