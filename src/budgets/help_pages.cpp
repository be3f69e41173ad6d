/*
 * Holds the wording of the help topics and hands out one topic at a time. pagesOf picks a builder
 * by its enumerator, and that builder puts together a title, the pages in reading order and, for
 * two topics, the screen on which a turn order page is added. Pages that two topics share come
 * from small helpers, some of which take the one sentence that differs. The texts are string
 * literals held by pointer, and each call builds a new Topic with nothing shared between calls.
 */
#include "budgets/help_pages.h"

namespace qv::help {
namespace {

// The pages that two topics have in common.

Page threeBars() {
    // Shared by store() and wholesaler(), where it is the second page in both. An edit here
    // changes both topics.
    return {"The blue bar is My/All Stores: the units that you hold, out of those in all six stores together.",
            "The green bar is Wholesale: the units that you can still buy this week.",
            "The orange bar is Demand: the units that customers are likely to buy."};
}

// By this rule, an unpriced product that costs 10 wholesale is taken to sell at 50, which leaves
// 40 before the cost of defective units comes off. The factor of five is plain text, so it has to
// be kept in step with the game's rules by hand.
Page estimateRule() {
    return {"Here is how the Profit Estimate is worked out:",
            "Take your retail price. Subtract the wholesale cost and the cost of defective units that come back.",
            "Until you set a price, a product is taken to sell at five times its wholesale cost."};
}

// The caller supplies the closing sentence. A Page keeps the pointer and not the characters, so
// the argument must outlive the topic, as a literal does.
Page endingTheTurn(const char* results) {
    return {"When you are done for the week, open the map and tap the hourglass. That is the End My Turn button.",
            results};
}

// The last block is the caller's own wording of what a return costs, and it comes under the same
// lifetime rule as in endingTheTurn.
Page returns(const char* loss) {
    return {"Units Sold includes the units that customers brought back.",
            "How many come back depends on the quality of the product.", loss};
}

// The same page closes the explanation of returns in accounting() and salesresult(), so its words
// have to suit both screens.
Page pieChart() {
    return {"Tap the pie chart to see how the other stores did with the same product.",
            "Your retail price, your reputation and what you spend on advertising decide how many units you sell."};
}

// The third member is compared with the name of the current scene, so it must match that name
// exactly. On that screen the five pages here become six, and elsewhere they stay five.
Topic store() {
    return {"My Store",
            {{"Tap a product's icon or its price tag to select it.",
              "The Profit Estimate is what you can expect to net on each unit sold, as long as your price is not too "
              "high for customers.",
              "The higher the Profit Estimate, the more a product can do for you."},
             threeBars(),
             estimateRule(),
             {"Tap the pencil to change a product's retail price.",
              "All Stores shows the whole week's supply only when you take the last turn. Any store that plays after "
              "you may still buy more."},
             endingTheTurn("Your products go on sale, the next week begins, and you get to see the sales results.")},
            "myStore"};
}

// Uses the same three helpers as store(), but the advice on Demand comes before the estimate's
// arithmetic, as it bears on what to buy. It also names a home screen and so can gain the turn
// order page.
Topic wholesaler() {
    return {"Wholesaler",
            {{"The wholesaler has a different offer every week.", "Tap a product's icon or its price tag to select it.",
              "Then tap the BUY button to stock your store with it."},
             threeBars(),
             {"When you choose what to stock, keep one eye on Demand and the other on the Profit Estimate.",
              "The Profit Estimate is what each unit sold will net at your current retail price."},
             estimateRule(),
             endingTheTurn(
                 "Your products go on sale, the next week begins, and you get to see your store's sales results.")},
            "wholesaler"};
}

// No home screen is given, so the page count is just these five. The sentence on what Sales leaves
// out is repeated in salesresult(), and both copies need the same edit.
Topic accounting() {
    return {"Accounting",
            {{"History (Net Cash) shows how each store's net cash has moved over time.",
              "Sales shows last week's net profit from sales. It leaves out overhead, taxes, permits, construction, "
              "and whatever you gained or lost through events between turns."},
             returns("A return stings twice: you lose the profit and the cost of the unit."),
             pieChart(),
             {"There is no sales data for products that you did not carry.",
              "Size shows how much shelf space each store has in all."},
             {"Overhead is everything that it costs to run your store for a week.",
              "If your profit from sales stays below your recurring expenses, you are heading for serious trouble."}}};
}

// A shorter relative of accounting(): it shares the pages on returns and the pie chart, but words
// the loss from a return differently and leaves out overhead and net cash.
Topic salesresult() {
    return {"Sales Data",
            {{"Sales Data shows last week's net profit from sales. It leaves out overhead, taxes, permits, "
              "construction, and whatever you gained or lost through events between turns."},
             returns("With each return you lose the profit, and also what you paid the wholesaler for the unit."),
             pieChart(),
             {"You can only see the sales of products that you carried. To find out how your rivals do with something "
              "else, stock a few units of it."}}};
}

// The small print matches the labels on the bank screen, where the savings rate is marked APR and
// the loan rate per week. If one of these periods changes, both places have to follow.
Topic bank() {
    return {"Bank",
            {{"The Bank of Quarvelia lends you money whenever you need it, and you never have to ask.",
              "If you run out of cash, whatever more you spend becomes a loan."},
             {"What you earn from sales pays your loan back automatically.",
              "Once the debt is gone, your money goes into savings and earns interest."},
             {"Mind your credit limit. If your loan goes above it, the bank seizes and sells everything you own, and "
              "you are bankrupt.",
              "Read the small print, too: the Savings Rate is per year, but the Loan Rate is per week."}}};
}

// The 100 units of shelf space are written into the text and not read from the construction rules.
// The last page belongs to the maintenance half of the same screen.
Topic building() {
    return {"Building",
            {{"To expand your store, you first need a building permit.",
              "Every few weeks the government auctions one permit to the highest bidder. You will be told when it is "
              "time to bid."},
             {"Once you have won a permit, you can start construction right away.",
              "Each expansion adds 100 units of shelf space.", "The cost of construction changes from week to week."},
             {"In some weeks, building is much cheaper than in others.",
              "If the price looks steep, it may pay to wait a week."},
             {"This is also where you set your maintenance budget.",
              "Customers notice a leaky roof. Upkeep affects your reputation, and your reputation affects your market "
              "share."}}};
}

// The three budgets named here are the three rows of the marketing screen. Maintenance is
// mentioned as a further help, but it is set on the building screen.
Topic marketing() {
    return {"Marketing",
            {{"Your budgets for advertising, store image and public service act directly on your reputation.",
              "Reputation sets your share of the market. The better it is, the more you sell."},
             {"Many of the decisions that you make along the way also move your reputation.",
              "Helping the needy and doing the right thing will often raise it."},
             {"A damaged reputation can be rebuilt. Spend more on advertising, store image and public service, and "
              "give it time.",
              "A higher maintenance budget helps as well."}}};
}

// The 75% is fixed text. The labor screen rounds morale down, so a morale of 75.9% is displayed
// there as 75%.
Topic labor() {
    return {"Labor",
            {{"You decide what your employees are paid each week.",
              "Pay too little and morale drops. The lower it gets, the more likely they are to go on strike."},
             {"Contented employees rarely make trouble.",
              "Keep their morale above 75% and they will never threaten to strike."}}};
}

// Auto-Buy is described as a ceiling: with Average chosen, a premium at Low or Average is bought
// and one at High is not. The ranges are the levels of kPremium, the same list that labels the
// week's premium.
Topic insurance() {
    return {"Insurance",
            {{"Insurance covers lawsuits, burglaries, natural disasters, construction overruns and other misfortunes "
              "that may befall your store.",
              "It does not cover poor sales."},
             {"A covered loss is paid back in full: 100%.",
              "A policy lasts for one week only, so it has to be renewed every turn."},
             {"Auto-Buy saves you the trip. Choose the price range that you are willing to pay.",
              "Whenever the week's premium is no higher than that, coverage is bought for you automatically."}}};
}

// A single page, so the heading reads "Page 1 of 1".
Topic endTurn() {
    return {"End My Turn",
            {{"The hourglass on the map is the End My Turn button. It ends your turn and moves on to the next week.",
              "Stores whose turn comes after yours then visit the Wholesaler and buy from whatever is left."}}};
}

// "Eleven" counts the items in the next block, so adding or dropping one there means changing the
// word as well.
Topic turnOrder() {
    return {
        "Turn Order",
        {{"Each week's turn order is decided by one of eleven things:",
          "Advertising, store image, public service, store maintenance, employee salary, employee morale, store "
          "reputation, store size, wealth, wholesale spending or growth potential."},
         {"A bigger store, more spending, and better morale and reputation will put you ahead more often than not.",
          "Going before the others gives you first pick at the Wholesaler, which pays even when it costs you more."}}};
}

}  // namespace

// There is no default label, so a compiler that checks switches over enums can point out a topic
// without a case. A new HelpTopic needs a builder above and a case here.
Topic pagesOf(HelpTopic topic) {
    switch (topic) {
        case HelpTopic::store: return store();
        case HelpTopic::accounting: return accounting();
        case HelpTopic::bank: return bank();
        case HelpTopic::building: return building();
        case HelpTopic::wholesaler: return wholesaler();
        case HelpTopic::marketing: return marketing();
        case HelpTopic::labor: return labor();
        case HelpTopic::insurance: return insurance();
        case HelpTopic::endTurn: return endTurn();
        case HelpTopic::turnOrder: return turnOrder();
        case HelpTopic::salesresult: return salesresult();
    }
    // Reached only by a value that has no case above. The result then has no pages.
    return {};
}

}  // namespace qv::help
