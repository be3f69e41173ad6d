// The cards of the catalogue: those that strike at the end of the player's turn, and the news that opens a week.
#include "core/kit/week_flow.h"
#include "events/rules/follow_up.h"
#include "events/scenes/card_screen.h"
#include "events/scenes/scenes.h"

namespace qv {
namespace {

class EventCard : public CardScreen {
public:
    EventCard(Group& parent, App& app, const Params& params) : CardScreen(parent, app, params) {
        // A card that merely informs gets OK, and a card that asks gets Yes and No; all three
        // buttons end in answer().
        if (shown.isInfo()) {
            frame.addOK([this] { answer(Answer::OK); });
        } else {
            frame.addYesNo([this] { answer(Answer::Yes); }, [this] { answer(Answer::No); });
        }
    }

private:
    void goBack() override { abandonEndOfTurn(myApp); }

    // answerCard settles the answer and returns the number of the next card. With card::None the
    // end of the turn goes on after this card; otherwise the follow-up is shown and the chain is
    // not resumed from here.
    void answer(Answer given) {
        const int followUp = answerCard(game, myApp.temp, event, shown, given);
        if (followUp == card::None) {
            continueEndOfTurn(myApp, ChainEntry::AfterCard, event);
        } else {
            showCard(myApp, followUp);
        }
    }
};

// News has no answer to settle, since the base class has already carried the event out. OK just
// moves the start of the week on from its News stop.
class NewsCard : public CardScreen {
public:
    NewsCard(Group& parent, App& app, const Params& params) : CardScreen(parent, app, params) {
        frame.addOK([this] { continueWeekStart(myApp, WeekStartStop::News); });
    }

private:
    void goBack() override { myApp.goHome(kSlideRight); }
};

}  // namespace

void addEventCards(App& myApp) {
    myApp.addScene<NewsCard>("event_0");
    myApp.addScene<EventCard>("event_1");
    myApp.addScene<EventCard>("event_2");
}

}  // namespace qv
