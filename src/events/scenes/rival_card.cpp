// News about a computer store, told before the player's week is settled.
#include "core/kit/card_frame.h"
#include "core/kit/screen.h"
#include "core/kit/week_flow.h"
#include "core/rules/identity.h"
#include "events/rules/rival_news.h"
#include "events/scenes/scenes.h"

namespace qv {
namespace {

class RivalCard : public Screen {
public:
    RivalCard(Group& parent, App& app, const Params& params) : Screen(parent, app) {
        // Building the screen lets the item strike.
        const int op = params.get<int>("op");
        // The item is chosen and applied in one step, and the card is worded from what
        // applyOpEvent returns. Building the screen a second time would choose and apply again.
        const opEvent item = applyOpEvent(game, op, chooseOpEvent(game, op));
        // Kept in a member because `item` is gone by the time willShow plays the sound.
        sound_ = item.opSound;
        const CardContent content{.picture = startturn::playerImage(game.p, op),
                                  .title = item.opTitle,
                                  .text = item.opText,
                                  .titleSize = fontsize + 10,
                                  .textCorner = {225, 76},
                                  .textWidth = 230};
        // OK enters the end-of-turn chain at its start, since this card comes before the rest of
        // it.
        view.add<CardFrame>({}, content).addOK([this] { continueEndOfTurn(myApp, ChainEntry::Start); });
    }

private:
    void willShow() override { myApp.audio.play(sound_); }
    void didShow() override { myApp.box.visible = false; }
    void goBack() override { abandonEndOfTurn(myApp); }

    Sound sound_;
};

}  // namespace

void addRivalCard(App& myApp) { myApp.addScene<RivalCard>("event_op"); }

}  // namespace qv
