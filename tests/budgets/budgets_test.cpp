/*
 * Exercises the budget, insurance, construction and bank screens by pressing their controls and
 * comparing what is drawn with what lands in the player's record. The fixture installs a started
 * game, and a test then writes the fields it needs straight into player(), enters a scene and
 * presses controls by name. Where a figure depends on the week's end, endTurn() is played and the
 * record is read afterwards. The money cases sit one dollar either side of a limit, so changing a
 * figure means recomputing its neighbours.
 */
#include "core/kit/town_screen.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using testing::Contains;
using testing::IsSupersetOf;

class Budgets : public Playtest {
protected:
    Budgets() { install(startedGame()); }

    // Answers the confirmation as well, so the turn has really ended when the call returns.
    void endTurn() { press("menu", "endTurn", "YES"); }
};

TEST_F(Budgets, ChosenLevelsReachTheWeeksExpenses) {
    player().SS = 2;
    enter("marketing");
    press("row2", "Change Budget", "Upscale", "row3", "Change Budget", "Just Enough", "row1", "Change Budget");
    back();
    // Three budget lists are opened here, but row 1 is left without choosing a level, so
    // advertising keeps the $40,000 checked below.
    EXPECT_EQ(takeEffects(), Effects{"sound SND/mp3Prip.mp3"}) << "only a change is heard";
    EXPECT_THAT(texts(), IsSupersetOf({"Store Image: $50,000", "Level:  Upscale", "Advertising: $40,000"}));
    press("menu", "laborTouch", "Change Budget", "Generous", "menu", "buildingTouch", "Change Budget", "Minimal");
    press("menu", "insuranceTouch", "Auto-Buy", "Average");
    endTurn();
    // The $50,000 that the marketing screen showed for Upscale has to arrive unchanged in IMGL
    // once the week is over.
    EXPECT_EQ(std::tuple(player().IMGL, player().EMPL, player().MNTL, player().INL),
              std::tuple(50'000, 75'000, 10'000, 12'000));
}

TEST_F(Budgets, EachLabelStoresItsLevelAndNothingElse) {
    struct Case {
        const char* scene;
        std::vector<const char*> opening;
        // A pointer to member lets one loop check fields of six different budgets.
        int storeRecord::*field;
        std::array<const char*, 5> labels;
        // Levels are not list positions: the fifth advertising label stores 6, and the fourth
        // image label stores 8.
        std::array<int, 5> levels;
    };
    using S = storeRecord;
    constexpr const char* kChange = "Change Budget";
    // clang-format off
    const Case cases[] = {
        {"marketing", {"row1", kChange}, &S::AD, {"None", "Fliers", "Radio", "TV", "Everything"}, {0, 1, 2, 3, 6}},
        {"marketing", {"row2", kChange}, &S::IMG, {"Tacky", "Cheap", "Plain", "Pleasant", "Upscale"}, {1, 2, 4, 8, 10}},
        {"marketing", {"row3", kChange}, &S::PUS,
         {"Nothing", "Drop in the Bucket", "Just Enough", "Generous Donor", "Philanthropist"}, {0, 1, 2, 5, 10}},
        {"labor", {kChange}, &S::EMPS,
         {"Slave Labor", "Frugal", "Average", "Respectable", "Generous"}, {1, 2, 3, 4, 5}},
        {"building", {kChange}, &S::MNT, {"Minimal", "Less", "Standard", "Extra", "Excellent"}, {1, 2, 3, 4, 5}},
        {"insurance", {"Auto-Buy"}, &S::INA, {"Off", "Low", "Average", "High", "Very High"}, {0, 1, 2, 3, 4}},
    };
    // clang-format on
    for (const Case& c : cases) {
        enter(c.scene);
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            // Copied afresh for each label, because the previous press has already changed the
            // record. Only the tested field is then altered, so comparing whole records also
            // catches a write to any other field.
            storeRecord expected = player();
            expected.*c.field = c.levels[k];
            for (const char* control : c.opening) press(control);
            press(c.labels[k]);
            EXPECT_TRUE(player() == expected) << c.labels[k];
            // The leading space asks for a label that follows other text, as in "Level:  Upscale".
            // A text made up of the label alone does not satisfy it.
            EXPECT_THAT(texts(), Contains(testing::HasSubstr(std::string(" ") + c.labels[k])));
        }
    }
}

TEST_F(Budgets, InsuranceIsSoldOnceAndOnlyInsideTheCreditLimit) {
    player().INR = 4'392.3;
    player().INC = 1;
    // The price of 4,392.3 is charged as 4,393. From -195,606 that leaves -199,999, which is
    // allowed; from -195,607 it would leave -200,000, which is refused.
    const std::tuple<Money, const char*, Money> cases[] = {
        {-195'607, "Sorry, you don't have enough credit to buy insurance right now.", -195'607},
        {-195'606, "You bought coverage for this week.", -199'999},
        {-199'999, "You've already paid for it this week.", -199'999},
    };
    // The order of the cases matters, since they share one game: the third finds the insurance
    // that the second bought. Its message also shows that being paid up is reported ahead of a
    // lack of credit.
    for (const auto& [before, message, after] : cases) {
        player().CN = before;
        enter("insurance");
        press("Buy Now");
        // The message must be the sole text on display; the bank line is looked for after back()
        // has dismissed it.
        EXPECT_THAT(texts(), testing::ElementsAre(message));
        back();
        EXPECT_THAT(texts(), Contains(bankLine(player())));
        EXPECT_EQ(player().CN, after);
    }
}

TEST_F(Budgets, APermitBecomesABiggerStoreIfTheCreditAllows) {
    enter("building");
    EXPECT_FALSE(canPress("Start Now"));

    player().PMT = 1;
    // The cash is 40,000, as the later loan of 110,000 for a cost of 150,000 shows. A cost of
    // 240,000 would therefore take the balance to -200,000, the same refused edge as for
    // insurance.
    player().CC = 240'000;
    enter("building");
    // Taken after enter(), so that nothing but the refused press and its dismissal lies between
    // the two states.
    const SaveRoot before = myData();
    press("Start Now");
    EXPECT_THAT(texts(), Contains("Sorry, you don't have enough credit to start construction right now."));
    press("dismiss");
    EXPECT_TRUE(myData() == before);

    player().CC = 150'000;
    player().ML = 900'000;
    // Cancelling must leave the offer usable, hence the second press of the same button.
    press("Start Now", "CANCEL", "Start Now");
    EXPECT_THAT(texts(), Contains("Do you want to borrow $110,000 to expand your store?"));
    press("YES");
    EXPECT_THAT(texts(),
                IsSupersetOf({"Bank: -$110,000", "Remaining Time:  2 weeks", "Building Permits:  0", "In Progress"}));

    endTurn();
    enter("building");
    EXPECT_THAT(texts(), Contains("Remaining Time:  1 week"));
    endTurn();
    // Two further screens have to be passed before the construction result, and by then the store
    // has already grown.
    press("done", "done");
    EXPECT_EQ(player().SS, 2);
    EXPECT_EQ(scene(), "construction_result");
}

TEST_F(Budgets, TheBankPutsTheInterestUnderSavingsOrLoan) {
    // The third column is the position of the line among the drawn texts. Negative interest
    // appears as a positive amount paid even when there is cash, while a store in debt with
    // interest of 11 shows $0 paid.
    const std::tuple<Money, Money, int, const char*> cases[] = {{12'345, 11, 2, "Interest Earned:  $11"},
                                                                {500, -200, 4, "Interest Paid:  $200"},
                                                                {-5'000, 11, 4, "Interest Paid:  $0"}};
    for (const auto& [cash, interest, row, line] : cases) {
        player().CN = cash;
        player().IPL = interest;
        enter("bank");
        EXPECT_EQ(texts().at(row), line);
    }
}

TEST_F(Budgets, EveryScreenHasRoomForTheLargestFigures) {
    // Replaces the game installed by the fixture, so the permit and the cost must be set after
    // this call.
    install(crowdedGame());
    player().PMT = 1;
    player().CC = 5'137'500;
    for (const char* name : {"bank", "building", "insurance", "labor", "marketing"}) {
        enter(name);
        expectReadable(15);
    }
}

}  // namespace
}  // namespace qv::test
