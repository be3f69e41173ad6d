// The end of the turn and the start of the next week, played through their screens.
#include "events/rules/card_numbers.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Starts in the week before a tax week, on the player's turn with a profit to be taxed. Closing
// the first week moves GT from 23 to 24, which the strike test relies on.
class Chain : public Playtest {
protected:
    Chain() {
        SaveRoot root = startedGame();
        root.g.GT = 23;
        root.g.WE = WorldEvent::LastQuiet;
        root.p[kPlayer].CN = 500'000;
        // Profit is cash less this base: 500,000 less 400,000 is 100,000, and the tax on it is
        // 20,000. Afterwards the base moves up to 500,000, the cash before the tax was taken.
        root.p[kPlayer].TXB = 400'000;
        install(root);
    }

    void showCard(int n) { enter("event_1", {{{"event", n}}}); }
    void showNews() { enter("event_op", {{{"op", 2}}}); }
};

TEST_F(Chain, RunsFromTheNewsThroughTaxAuctionAndCardsToTheRanking) {
    g().GT = 24;
    g().AC = Auction::Open;
    player().EMM = -150;  // a strike makes sure of a card
    player().EMMS = 50;
    showNews();
    EXPECT_THAT(texts(), Contains(StartsWith("Cass: ")));
    takeEffects();

    press("OK");
    EXPECT_THAT(texts(), Contains("You must pay $20,000 in taxes on profits this quarter."));
    EXPECT_EQ(player().CN, 480'000) << "the week's expenses wait for the tax card's OK";
    EXPECT_EQ(player().TXB, 500'000);

    press("OK");
    EXPECT_EQ(scene(), "event_auction");
    // The OK on the tax card has now booked the week's expenses, so cash is below what the tax
    // left.
    EXPECT_LT(player().CN, 480'000);

    press("OK", "MID", "ENTER BID", "dismiss");
    EXPECT_EQ(scene(), "event_1");
    EXPECT_THAT(texts(), Contains("Settle Strike?"));

    // Loaded only now, so that the cards before can't use it up. A 51 makes the staff back down;
    // the strike test below shows that a 50 doesn't.
    dice.load({51});
    press("No");
    EXPECT_EQ(scene(), "event_2");
    EXPECT_THAT(texts(), Contains("Backs Down"));

    // This last OK closes the week: it advances GT, marks the resume point and writes the save
    // files.
    press("OK");
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_EQ(g().GT, 25);
    EXPECT_EQ(g().SCR, ResumePoint::WeekClosed);
    EXPECT_EQ(player().AB, 62'500);
    EXPECT_THAT(takeEffects(), IsSupersetOf({"write g1.json", "write p1.json", "write data.json"}));
}

TEST_F(Chain, ALostCaseGoesToTheInsurerAndTheChooserMayAddACard) {
    player().IN = true;
    showCard(card::CustomerSuit);
    // A 50 loses the case. The insurer's card follows in the same scene, and the cash stays whole.
    dice.load({50});
    press("Yes", "OK");
    EXPECT_EQ(scene(), "event_1");
    EXPECT_THAT(texts(), Contains("Insured"));
    EXPECT_EQ(player().CN, 500'000);

    // The 76 makes the chooser add a card and the next roll says which one. Without it the OK
    // would lead on to the ranking.
    dice.load({76, card::Robots});
    press("OK");
    EXPECT_THAT(texts(), Contains("Robots"));
    press("No");
    EXPECT_EQ(scene(), "rankorder");
}

TEST_F(Chain, AStrikeKeepsTheStoreShutUntilItIsSettled) {
    // Stock, a low price and demand in the market, so that an open store would be sure to sell. An
    // unchanged 50 therefore shows that the store was shut.
    player().U[1] = 50;
    player().UP[1] = 1;
    g().PD.FS[1] = ProductMarket::kOnMarket;
    g().PD.PD[1] = 1'000;
    showCard(card::StrikeThreat);
    dice.load({41});
    press("No");
    EXPECT_THAT(texts(), Contains("Strike!"));
    press("OK");
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_EQ(player().U[1], 50);

    showNews();
    press("OK", "OK");  // it is a tax week
    dice.load({50});
    press("No", "OK");
    EXPECT_TRUE(player().onStrike());
    EXPECT_EQ(player().U[1], 50);

    showNews();
    // Settling ends the strike before the week is closed, so this same week sells again.
    press("OK", "Yes");
    EXPECT_EQ(scene(), "rankorder");
    EXPECT_FALSE(player().onStrike());
    EXPECT_LT(player().U[1], 50);
}

// Taps arrive while the card is still busy with the first answer. They must neither pay twice nor
// press the button that comes to lie under the finger on the next card.
TEST_F(Chain, ASecondTapDoesNothing) {
    constexpr Point kYes{284, 284};
    // One point serves both cards: No on the question and OK on the reply.
    constexpr Point kNoOrOK{396, 284};
    dice.load({200, 1});
    showCard(card::Charity);
    for (const Point at : {kYes, kYes, kNoOrOK}) {
        harness->tap(at);
        harness->wait(100ms);
    }
    settle();
    EXPECT_EQ(scene(), "event_2");
    // The gift of 200 for each unit of capacity has been paid once.
    EXPECT_EQ(player().CN, 500'000 - 200 * storeCapacity(g(), player()));

    harness->tap(kNoOrOK);
    // Noted after the first tap and before the second, so any further week closed or roll asked
    // for comes from the second.
    const int week = g().GT;
    const std::size_t draws = dice.asked.size();
    harness->tap(kNoOrOK);
    EXPECT_EQ(g().GT, week);
    EXPECT_EQ(dice.asked.size(), draws);
}

TEST_F(Chain, TheBackKeyGoesHomeWithoutSaving) {
    g().ACW = {2, 100};
    g().ACS = {3, 50};
    const std::pair<const char*, ResumePoint> screens[] = {
        {"event_op", ResumePoint::PlayersTurn},
        {"event_tax", ResumePoint::PlayersTurn},
        {"event_auction", ResumePoint::PlayersTurn},
        {"event_2", ResumePoint::PlayersTurn},
        {"rankorder", ResumePoint::WeekClosed},
        {"turnorder", ResumePoint::WeekClosed},
        {"event_0", ResumePoint::WeekClosed},
        {"event_auction_result", ResumePoint::WeekClosed},
        {"construction_result", ResumePoint::WeekClosed},
        {"salesresult_1", ResumePoint::WeekClosed},
        {"salesresult_2", ResumePoint::WeekClosed},
        {"salesresult_3", ResumePoint::WeekClosed},
    };
    for (const auto& [name, resumePoint] : screens) {
        // Reset for each screen, so that the PlayersTurn rows prove that the screen itself sets
        // it. In the other rows it must stay as it is.
        g().SCR = ResumePoint::WeekClosed;
        // Every screen gets both parameters, so the table needs no column for them.
        enter(name, {{{"op", 2}, {"event", card::TaxCut}}});
        back();
        EXPECT_EQ(scene(), "home") << name;
        EXPECT_EQ(g().SCR, resumePoint) << name;
    }
    EXPECT_EQ(g().GT, 23);
    EXPECT_THAT(takeEffects(), Not(Contains(StartsWith("write"))));
}

TEST_F(Chain, AWeekOpensWithTheAuctionTheNewSizesAndTheNews) {
    g().ACW = {3, 150'000};
    g().ACS = {1, 32'500.25};
    g().WE = WorldEvent::DemandSpike;
    g().WEP = 23;
    // The store has grown to a size of 10, which the next screen shows as 1000.
    myData().p[4].SS = 10;
    myData().p[4].SSX = 1;
    enter("event_auction_result");
    EXPECT_THAT(texts(), IsSupersetOf({"Siggy at $150,000", "Quila at $32,500.25"}));
    EXPECT_THAT(images(), Contains("PNG/player3.png"));
    expectReadable(13);

    press("done");
    EXPECT_THAT(texts(), IsSupersetOf({"Zunk: ", "1000"}));
    expectReadable(13);

    press("done");
    EXPECT_THAT(texts(), IsSupersetOf<testing::Matcher<std::string>>({"Demand Spikes", HasSubstr("Snow Repellant")}));
    EXPECT_THAT(images(), Contains("PNG/prod23.png"));
    // The auction result and the new sizes come up silently; the one sound belongs to the news.
    EXPECT_THAT(takeEffects(), ElementsAre("sound SND/mp3News.mp3"));

    press("OK");
    EXPECT_EQ(scene(), "salesresult_1");
}

}  // namespace
}  // namespace qv::test
