/*
 * Walks through the weekly report scenes and the accounts by their controls and checks what they
 * show, play and save, along with the pie chart. The fixture sets up a closed second week with a
 * sale of product 7, and a test changes a few figures before it enters the scene that shows them.
 * Where the effects of a single press matter, takeEffects() is called just before it to drop the
 * earlier ones.
 */
#include "core/kit/mycolor.h"
#include "core/kit/mypiechart.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using testing::Contains;
using testing::Field;
using testing::IsSupersetOf;
using testing::Not;

const Effects kSaved{"write g1.json", "write p1.json", "write data.json"};

class Reports : public Playtest {
protected:
    Reports() {
        install(startedGame());
        g().GT = 2;
        g().SCR = ResumePoint::WeekClosed;
        player().USL[7] = 10;
        // This and the 500 owed in IPL, where a cost is negative, make up the overhead of $1,500
        // that the first test expects.
        player().ADL = 1'000;
        player().IPL = -500;
    }
};

TEST_F(Reports, CoinsFlyWhenTheProfitCoversTheOverhead) {
    // A profit equal to the overhead counts as covering it: 1,500 against 1,500 brings coins, 0
    // does not. The counts hold for 340 ms into the scene.
    const std::tuple<Money, const char*, int, bool> cases[] = {{-40, "Loss from Sale: $40", 0, false},
                                                               {0, "Profit from Sale: $0", 0, false},
                                                               {1'500, "Profit from Sale: $1,500", 2, false},
                                                               {2'700, "Profit from Sale: $2,700", 7, true}};
    for (const auto& [profit, line, coins, sound] : cases) {
        player().USPF[7] = profit;
        harness->gotoScene("salesresult_2");
        harness->wait(340ms);
        EXPECT_THAT(texts(), IsSupersetOf({line, "Overhead: $1,500"}));
        EXPECT_THAT(images(), Contains("PNG/coin62x62.png").Times(coins));
        EXPECT_EQ(takeEffects(), sound ? Effects{"sound SND/mp3Gliss.mp3"} : Effects{});
    }
}

TEST_F(Reports, LeadIntoTheTurnWithTheNewPricesSaved) {
    enter("salesresult_1");
    press("done", "done", "edit", "NOTES", "Bad Deal", "OK", "close");
    EXPECT_THAT(harness->look().texts, Contains(Field(&drive::SeenText::color, mycolor::kRed)).Times(1)) << "its row";
    press("edit", "MORE", "SET PRICE");
    takeEffects();
    press("done");
    EXPECT_EQ(takeEffects(), kSaved);
    EXPECT_TRUE(scene() == "wholesaler" && canPress("endTurn"));
    // Read back from the slot, so the check covers what was written and not just the game in
    // memory.
    const auto saved = myApp().files.loadSlot(1).value();
    EXPECT_EQ(std::pair(saved.g.SCR, saved.p[kPlayer].UP[7]), std::pair(ResumePoint::PlayersTurn, 1'400.0));
}

TEST_F(Reports, TheAccountsShowTheStartInWeekOneOnly) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "Starting Funds", "Starting Store Size"}, {2, "History (Net Cash): Week 2", "Store Size Last Week"}};
    for (const auto& [week, cash, size] : cases) {
        g().GT = week;
        enter("accounting");
        EXPECT_THAT(texts(), IsSupersetOf({cash, "$40,000"}));
        press("Size");
        EXPECT_THAT(texts(), Contains(size));
    }
}

TEST_F(Reports, TheAccountsKeepLastWeeksAdvertisingOnceTheNewWeekIsBooked) {
    enter("turnorder");
    // Set after turnorder has booked the week, so 7,000 belongs to the new one and the accounts
    // must still show 1,000.
    player().ADL = 7'000;
    enter("accounting");
    press("Sales");
    EXPECT_THAT(texts(), Contains("Ads Spent: $1,000"));
}

TEST_F(Reports, AfterAStrikeTheTurnBeginsInTheAccounts) {
    player().EMMS = 50;
    enter("salesresult_2");
    EXPECT_THAT(texts(), Contains("Store Closed Last Week."));
    press("done");
    EXPECT_EQ(takeEffects(), kSaved);
    EXPECT_EQ(std::pair(scene(), g().SCR), std::pair(std::string("accounting"), ResumePoint::PlayersTurn));
}

TEST_F(Reports, ThePieStepsThroughTheStoresThatMadeAProfit) {
    // Gives product 9 a row with no profit behind it, which becomes row2. For product 7 the gains
    // of 100 and 300 make 25% and 75%, the player's loss counts as 0%, and a REP of 505 is shown
    // as 51%.
    player().UUL[9] = 1;
    player().USPF[7] = -1'200;
    myData().p[3].USPF[7] = 100;
    myData().p[5].USPF[7] = 300;
    myData().p[5].REP = 505;
    enter("salesresult_3");
    EXPECT_THAT(texts(), IsSupersetOf({"Quila 0%", "-$1,200", "Tap Chart"}));
    // The chart opens on the player's store although it made a loss; the second tap reaches store
    // 5, and the third comes round to the player again.
    press("pie", "pie");
    EXPECT_THAT(texts(), IsSupersetOf({"Doc 75%", "$300", "Reputation: 51%"}));
    press("pie");
    EXPECT_THAT(texts(), Contains("Quila 0%"));

    press("row2");
    EXPECT_THAT(texts(), Contains("No Profit Made"));
    EXPECT_THAT(texts(), Not(Contains("Tap Chart")));
}

TEST_F(Reports, APiesWedgesFillItsDiscClockwiseFromTheTop) {
    constexpr Color kFirst{1, 0, 0};
    constexpr Color kSecond{0, 0, 1};
    for (double share : {25, 50, 75, 100}) {
        Group& pie = mypiechart::createPieChart(harness->stage.root(), kCenter,
                                                {{0, {}}, {share, kFirst}, {100 - share, kSecond}}, 80);
        harness->screen.render(harness->stage);
        // The angles end in 5 and the wedges meet at multiples of 90 degrees, so no sample falls
        // on an edge. At 25% the samples up to 85 are red and those from 95 blue.
        for (int angle = 5; angle < 360; angle += 10) {
            const Point rim = kCenter + engine::polar(78, angle - 90);
            const Color seen = harness->screen.pixel(static_cast<int>(rim.x), static_cast<int>(rim.y));
            EXPECT_GT(angle < 3.6 * share ? seen.r - seen.b : seen.b - seen.r, 0.95) << share << "% at " << angle;
        }
        pie.remove();
    }
}

TEST_F(Reports, TheAccountsShowTheComingOverheadAndRefuseAnEmptySalesPage) {
    player().USL[7] = 0;
    player().CN = -12'345;
    player().INA = 2;
    enter("accounting");
    press("Overhead", "Sales");
    EXPECT_EQ(texts(), std::vector<std::string>{"Sorry, no sales last week.  Please check next week."});
    back();
    // The interest is 4% of the debt: 0.04 * 12,345 = 493.8. Once the HR line falls to 0, the
    // total drops by its 45,000 to 56,493.8.
    EXPECT_THAT(texts(), IsSupersetOf({"HR:  $45,000", "Insurance:  $6,000", "Loan Interest:  $493.8", "$101,493.8"}));

    player().EMM = -1;
    press("Cash", "Overhead");
    EXPECT_THAT(texts(), IsSupersetOf({"HR:  $0", "$56,493.8"})) << "strikers draw no pay";
}

}  // namespace
}  // namespace qv::test
