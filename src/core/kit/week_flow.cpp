/*
 * Turns the answers of the rules into changes of scene. The end of a turn goes through runChain(),
 * which asks for the next stop and opens its scene; continueEndOfTurn() enters it again from
 * there, until the week is closed. continueWeekStart() does the same for the screens that open a
 * week, one stop at a call.
 */
#include "core/kit/week_flow.h"

namespace qv {
namespace {

void runChain(App& myApp, ChainEntry entry, int shownCard, SceneChange toCard, SceneChange toRanking) {
    const ChainStop stop = endTurnChain(myApp.game, myApp.services.checkevent, entry, shownCard);
    switch (stop.kind) {
        case ChainStop::Tax: return myApp.gotoScene("event_tax", toCard);
        case ChainStop::Auction: return myApp.gotoScene("event_auction", toCard);
        case ChainStop::Card: return showCard(myApp, stop.card, toCard);
        case ChainStop::WeekClosed:
            // Saved before the ranking opens; the other stops save nothing here.
            myApp.saveAll();
            myApp.box.visible = false;
            return myApp.gotoScene("rankorder", toRanking);
    }
}

}  // namespace

void resumeGame(App& myApp, int slot, const loadsave::SavedGame& saved) {
    // The loaded game is put in place first, since the menu and the scenes opened below work on
    // `myApp.game`.
    myApp.game.myData.SLP = slot;
    myApp.game.g = saved.g;
    myApp.game.p = saved.p;
    myApp.menu.create();
    if (myApp.game.g.SCR == ResumePoint::WeekClosed) {
        myApp.audio.stopAll();
        myApp.gotoScene("rankorder", kSlideRight);
    } else {
        enterTown(myApp);
    }
}

void enterTown(App& myApp) {
    myApp.box.visible = false;
    myApp.gotoScene("wholesaler", kSlideLeft, {{{"loaded", true}}});
    myApp.menu.show();
}

void saveTurnStart(App& myApp) {
    // Set before saving, because resumeGame() reads it from the slot to choose between the ranking
    // and the town.
    myApp.game.g.SCR = ResumePoint::PlayersTurn;
    myApp.saveAll();
}

// No card has been shown yet, hence the 0. Whatever comes first fades in.
void startEndOfTurn(App& myApp) { runChain(myApp, ChainEntry::Start, 0, kFade, kFade); }

void continueEndOfTurn(App& myApp, ChainEntry entry, int shownCard) {
    runChain(myApp, entry, shownCard, kFromLeft, kSlideLeft);
}

void showCard(App& myApp, int card, SceneChange change) {
    // From event_1 the next card opens in event_2; from event_2 or any other scene it opens in
    // event_1.
    myApp.gotoScene(myApp.scenes.currentName() == "event_1" ? "event_2" : "event_1", change, {{{"event", card}}});
}

void abandonEndOfTurn(App& myApp) {
    // Changes the game in memory only; this function does not save it.
    myApp.game.g.SCR = ResumePoint::PlayersTurn;
    myApp.goHome(kSlideLeft);
}

void continueWeekStart(App& myApp, WeekStartStop after) {
    switch (nextWeekStartStop(myApp.game, after)) {
        case WeekStartStop::AuctionResult: return myApp.gotoScene("event_auction_result", kSlideLeft);
        case WeekStartStop::ConstructionResult: return myApp.gotoScene("construction_result", kSlideLeft);
        case WeekStartStop::News:
            return myApp.gotoScene("event_0", kSlideLeft, {{{"event", newsCardOf(myApp.game.g.WE)}}});
        // Any other answer leads to the sales result, which comes in from the left after the news
        // and slides left otherwise.
        default: return myApp.gotoScene("salesresult_1", after == WeekStartStop::News ? kFromLeft : kSlideLeft);
    }
}

}  // namespace qv
