/*
 * Plays the wholesaler, the player's store and their pop-up boxes through taps and keys, and
 * compares the screen, the sounds and the records afterwards. The fixture offers a single product,
 * number 50, and openBuyBox() and openEditor() lead to the box where it is bought or priced,
 * dropping the effects made on the way. The figures rest on a wholesale price of 500, a store with
 * room for 100 units and an offer of 80.
 */
#include "core/kit/mycolor.h"
#include "support/playtest.h"

namespace qv::test {
namespace {

using drive::Effects;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const Effects kPrip{"sound SND/mp3Prip.mp3"};

class Trading : public Playtest {
protected:
    Trading() {
        install(startedGame());
        // Clears the whole offer before putting product 50 back, so row1 does not depend on what
        // startedGame() offers. With PQ at 0 the profit estimate is simply price less cost.
        g().PD.FSN = {};
        g().PD.FSN[50] = true;
        g().PD.PA[50] = 80;
        g().PD.PQ[50] = 0;
    }

    void type(const std::string& digits) {
        press("field");
        for (char digit : digits) press(std::string{digit});
        press("OK");
    }

    void openBuyBox(Money cash, Money limit) {
        player().CN = cash;
        player().ML = limit;
        enter("wholesaler");
        press("row1", "buy");
        takeEffects();
    }

    void openEditor() {
        player().U[50] = 40;
        enter("myStore");
        press("row1", "edit");
        takeEffects();
    }
};

TEST_F(Trading, APurchaseReachesTheRecordsAndTheScreen) {
    openBuyBox(50'000, 0);
    press("MAX");
    // touch() instead of press(), because the next check looks at the moment before settle().
    touch("BUY");
    EXPECT_THAT(controls(), IsEmpty()) << "for a moment nothing takes a tap";
    settle();
    EXPECT_EQ(takeEffects(), kPrip);
    EXPECT_EQ(std::tuple(player().U[50], player().COG[50], player().TODW), std::tuple(80, 500, 40'000));
    EXPECT_THAT(texts(), IsSupersetOf({"x0", "Bank: $10,000", "My Store 80% filled (80/100)", "My/All Stores: 80/80",
                                       "Wholesale: 0"}));

    press("buy");
    EXPECT_THAT(takeEffects(), IsEmpty());
    enter("wholesaler");
    EXPECT_THAT(texts(), Contains("Sorry, you came to the Wholesaler too late.  All products are sold out."));
    // The 80 units bought and these 20 fill the store's 100 places, which silences the message.
    player().U[1] = 20;
    enter("wholesaler");
    EXPECT_FALSE(canPress("dismiss")) << "a full store has missed nothing";
}

TEST_F(Trading, ARefusalChangesNothingAndBringsTheBoxBack) {
    player().U[1] = 30;
    // The last column is the amount left in the box: cut to twelve digits, freed of its leading
    // zero, or lowered to the 2 units that 1,200 pays for. A debt of 24,800 leaves 200 of the
    // 25,000 limit, less than one unit costs, while 30,000 is past the limit.
    const std::tuple<Money, const char*, const char*, const char*> cases[] = {
        {0, "1234567890123", "There are only 80 units available for sale.", "123,456,789,012"},
        {0, "071", "You can only fit 70 units in your store.", "71"},
        {-24'800, "1", "You don't have enough money to buy any.", "1"},
        {-30'000, "1", "You don't have enough credit to buy any.", "1"},
        {1'200, "3", "You can only afford 2 units.", "2"},  // without credit, so that no loan can follow
    };
    for (const auto& [cash, digits, message, amountAfter] : cases) {
        openBuyBox(cash, cash > 0 ? 0 : 25'000);
        // Copied after openBuyBox(), which changes the cash and the limit itself.
        const SaveRoot before = myData();
        type(digits);
        press("BUY");
        EXPECT_THAT(texts(), ElementsAre(message));
        back();
        EXPECT_TRUE(canPress("BUY") && myData() == before) << message;
        EXPECT_THAT(texts(), Contains(amountAfter));
    }

    g().PD.PA[50] = 1;
    press("BUY");
    EXPECT_THAT(texts(), ElementsAre("There is only 1 unit available for sale."));
    g().PD.PA[50] = 80;
    player().U[1] = 99;
    press("dismiss", "BUY");
    EXPECT_THAT(texts(), ElementsAre("You can only fit 1 unit in your store."));

    player().U[1] = 100;
    press("dismiss", "close", "buy");
    EXPECT_THAT(texts(), Contains("Your store is full."));
}

TEST_F(Trading, TooMuchBringsTheOfferOfALoan) {
    for (const std::string answer : {"YES", "CANCEL"}) {
        // The first round buys 52 units, so stock and offer are put back for the second.
        player().U[50] = 0;
        g().PD.PA[50] = 80;
        openBuyBox(1'000, 25'000);
        type("60");
        press("BUY", "dismiss");
        EXPECT_THAT(texts(), Contains("Do you want to borrow $25,000 to buy 52 units?"));
        press(answer);
        EXPECT_THAT(takeEffects(), IsEmpty());
        // Cancelling leaves the affordable 52 in the box, and BUY then spends the credit without
        // asking again, so both answers end at 1,000 - 26,000 = -25,000.
        if (answer == "CANCEL") press("BUY");
        EXPECT_EQ(std::pair(player().CN, player().U[50]), std::pair(-25'000.0, 52)) << answer;
    }

    // Cash of 100 and a limit of 500 pay for one unit; the loan offered is the 400 that is
    // lacking, not the whole limit.
    openBuyBox(100, 500);
    type("2");
    press("BUY");
    EXPECT_THAT(texts(), Contains("You can only afford 1 unit."));
    press("dismiss");
    EXPECT_THAT(texts(), Contains("Do you want to borrow $400 to buy 1 unit?"));
}

TEST_F(Trading, APriceIsStoredOnlyBySetPriceAndStaysBelowTheLimit) {
    openEditor();
    press("MORE", "up", "close");
    EXPECT_EQ(player().UP[50], 2'500);

    press("edit");
    type("99999");
    EXPECT_TRUE(canPress("SET PRICE"));
    type("100000");
    EXPECT_THAT(texts(), Contains("Sorry, the price must be below $100,000."));
    back();
    // CLEAR followed by OK leaves the amount at 99,999, and a step down of 100 makes it 99,899.
    // Less the cost of 500, that gives the estimate.
    press("field", "5", "CLEAR", "OK", "down");
    takeEffects();
    press("SET PRICE");
    EXPECT_EQ(takeEffects(), kPrip);
    EXPECT_THAT(texts(), IsSupersetOf({"$99,899", "Profit Estimate: $99,399"}));
}

TEST_F(Trading, TheNumberPadTakesQuickDigitsAndGuardsItsClosing) {
    openEditor();
    press("field");
    for (const char* key : {"7", "7", "7", "OK"}) touch(key);
    // The pad takes between 90 and 110 ms to give way, and until then nothing can be tapped.
    harness->wait(90ms);
    EXPECT_THAT(controls(), IsEmpty());
    harness->wait(20ms);
    EXPECT_TRUE(canPress("SET PRICE"));
    EXPECT_THAT(texts(), Contains("777"));
}

TEST_F(Trading, TheKeyboardTypesOnTheNumberPadAlone) {
    openBuyBox(50'000, 0);
    const auto before = texts();
    // No pad is open yet, so these keys must change neither the amount nor the volume.
    strike({SDLK_2, SDLK_KP_5, SDLK_RETURN, SDLK_BACKSPACE, SDLK_DELETE});
    EXPECT_EQ(texts(), before);
    EXPECT_EQ(harness->audio.volume(), 1);

    press("field");
    // Thirteen digits follow once the 7 is erased, and the last one finds no room.
    strike({SDLK_7, SDLK_BACKSPACE, SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5, SDLK_6, SDLK_7, SDLK_8, SDLK_9, SDLK_KP_0,
            SDLK_KP_1, SDLK_KP_2, SDLK_KP_3});
    EXPECT_THAT(texts(), Contains("123,456,789,012"));
    strike({SDLK_DELETE, SDLK_KP_0, SDLK_2, SDLK_2});
    EXPECT_THAT(texts(), Contains("22"));
    strike({SDLK_KP_ENTER});
    harness->wait(90ms);
    EXPECT_THAT(controls(), IsEmpty()) << "for a moment nothing takes a tap";
    harness->wait(20ms);
    press("BUY");
    EXPECT_EQ(player().U[50], 22);
    EXPECT_THAT(harness->errors, IsEmpty());
}

TEST_F(Trading, TheKeyboardDoesNothingToAPadUnderAMessage) {
    openEditor();
    press("field");
    strike({SDLK_1, SDLK_0, SDLK_0, SDLK_0, SDLK_0, SDLK_0, SDLK_RETURN});
    EXPECT_THAT(texts(), Contains("Sorry, the price must be below $100,000."));
    strike({SDLK_5, SDLK_BACKSPACE, SDLK_RETURN});
    EXPECT_THAT(texts(), Contains("Sorry, the price must be below $100,000."));
    back();
    EXPECT_THAT(texts(), Contains("99,999"));
}

TEST_F(Trading, NotesKeepADealAndItsPrice) {
    openEditor();
    press("NOTES", "OK");
    EXPECT_THAT(texts(), IsSupersetOf({"My Notes:", "Average Deal"}));

    press("MID", "NOTES", "Bad Deal", "SAVE PRICE", "LESS");
    EXPECT_THAT(texts(), IsSupersetOf({"Store Price: $5,000", "Bad Deal: $5,000", "1,250"}));
    // Good Deal is picked but left with the back key, so the Bad Deal stands and its price tag is
    // red.
    press("NOTES", "Good Deal");
    back();
    back();
    const auto seen = harness->look().texts;
    const auto tag = std::ranges::find(seen, "$5,000", &drive::SeenText::text);
    EXPECT_TRUE(tag != seen.end() && tag->color == mycolor::kRed);
    EXPECT_THAT(takeEffects(), IsEmpty());

    // CLEAR wipes the note and its saved price; the store price of 5,000 stays.
    press("edit", "NOTES", "CLEAR");
    EXPECT_EQ(std::tuple(player().NT[50], player().PS[50], player().UP[50]), std::tuple(DealNote::None, 0, 5'000));
}

TEST_F(Trading, TheBackKeyClosesOneLayerAtATime) {
    myData().TP = 4;
    openEditor();
    EXPECT_THAT(texts(), Contains("Tap Me"));
    touch("picture");
    EXPECT_FALSE(canPress("picture"));
    settle();
    EXPECT_THAT(texts(), Contains("Bloons"));
    // The back key takes away the picture, then the editor, then the store, which uncovers the
    // map.
    for (const char* uncovered : {"SET PRICE", "menu", "endTurn"}) {
        back();
        EXPECT_TRUE(canPress(uncovered)) << uncovered;
    }
    press("storeTouch", "edit");
    EXPECT_THAT(texts(), Not(Contains("Tap Me")));
}

TEST_F(Trading, EveryViewHasRoomForTheLargestFigures) {
    for (const SaveRoot& root : {crowdedGame(), crowdedGame(-300'000)}) {
        install(root);
        for (const char* name :
             {"salesresult_1", "salesresult_2", "salesresult_3", "wholesaler", "myStore", "accounting"}) {
            enter(name);
            expectReadable();
        }
        // One path through the screens: later controls appear because of the presses before them,
        // so the order has to stay.
        for (const char* control : {"Size", "Overhead", "Sales", "pie", "menu", "wholesalerTouch", "row1", "menu",
                                    "storeTouch", "row2", "edit", "NOTES", "SAVE PRICE"}) {
            press(control);
            expectReadable();
        }
    }
}

}  // namespace
}  // namespace qv::test
