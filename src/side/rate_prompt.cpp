// Asks a winner for a rating: once more if there is no answer, and never again after one.
#include "core/kit/screen.h"
#include "side/scenes.h"
#include "side/side_frame.h"
#include "side/store_page.h"

namespace qv {
namespace {

constexpr ButtonLook kAnswerLook{{"PNG/btn120x40.png", {120, 40}, 1}, 1, 2, {120, 40}};

class RatePrompt : public Screen {
public:
    RatePrompt(Group& parent, App& app) : Screen(parent, app) {
        addSideFrame(view);
        addSideTitle(view, "Rate Quarvelia");
        addText(view, {72, 150}, "Please give us a good\nrating.  Thank you!",
                {.size = fontsize + 7, .align = Align::Left});
        addImage(view, {358, 150}, "PNG/icon-qv.png", kAppIcon);
        addLabelButton(view, {kCenter.x - 76, 256}, "NOPE", fontsize + 5, kAnswerLook, [this] { decline(); });
        addLabelButton(view, {kCenter.x + 76, 256}, "SURE!", fontsize + 5, kAnswerLook, [this] { agree(); });
    }

private:
    // Being shown counts by itself, before any answer, so a player who leaves without one has
    // still been asked once.
    void willShow() override { ++game.myData.RA; }

    // Adds a second step to the one from willShow: a count of 0 becomes 1 on showing and 2 here,
    // which sets a refusal apart from no answer.
    void decline() {
        ++game.myData.RA;
        myApp.saveRoot();
        myApp.gotoScene("turnorder", kSlideRight);
    }

    void agree() {
        // The value -1 marks consent, apart from the counts of askings. It is saved before the
        // store page opens, so it holds even if the player does not come back to the game.
        game.myData.RA = -1;
        myApp.saveRoot();
        openOwnStorePage(myApp, myApp.config.appleRatingId);
        fadeSoon("turnorder");
    }

    void goBack() override { myApp.goHome(kSlideRight); }
};

}  // namespace

void addRatePrompt(App& myApp) { myApp.addScene<RatePrompt>("rateme"); }

}  // namespace qv
