// The end of a round, with the offer to play on for more.
#include "core/kit/card_frame.h"
#include "core/kit/screen.h"
#include "core/scenes/round_message.h"
#include "core/scenes/scenes.h"
#include "core/state/money.h"
#include "engine/particles.h"

namespace qv {
namespace {

engine::ParticleType circleStar() {
    return {
        .picture = "PNG/star30x30.png",
        .size = {30, 30},
        .alpha = {0},
        .fadeIn = 4,
        .fadeOut = -2,
        .fadeOutDelay = 600ms,
        .spin = 360,
        .life = 2s,
        .shape = {.kind = engine::EmissionShape::OnRing, .radius = 100, .step = 19},
    };
}

// The result is taken before anything changes and kept. Raising the winning point later would
// alter a fresh result, yet playOn still has to know whether this round was won.
class Winner : public Screen {
public:
    Winner(Group& parent, App& app) : Screen(parent, app), result_(roundResult(game)) {
        // Building the screen records the win.
        std::optional<Money> highScore;
        // recordWin changes the records, so it must run for a win alone and once per screen; the
        // order of the two conditions sees to the first. When it reports a new high score, the
        // table already holds it and can be read below.
        if (result_.wongame && recordWin(game)) {
            highScore = game.myData.HS[code(game.g.LV)];
            myApp.saveRoot();  // most ways off this screen save nothing
        }

        auto& card = view.add<CardFrame>({}, CardContent{"PNG/wongame.png", result_.wongame ? "You Won!" : "You Lost",
                                                         roundMessage(game.p, result_, highScore)});
        if (!result_.wongame) card.crossOut();
        // After the final round there is nothing to continue, so the card has a single button,
        // which leads to the closing screen.
        if (result_.finalRound) {
            card.addOK([this] { myApp.gotoScene("event_gameover", kSlideLeft); });
        } else {
            card.addYesNo([this] { continueNext(); }, [this] { goBack(); });
        }
    }

private:
    void willShow() override { myApp.audio.play(result_.wongame ? Sound::goodness : Sound::baah); }

    void didShow() override {
        if (result_.wongame) effects().add<engine::Emitter>(CardFrame::kPicture, circleStar()).start(15, 3300ms);
    }

    void goBack() override { myApp.goHome(kSlideLeft); }

    // Raises the winning point in memory first, so that the message can name it. The stars and the
    // card are cleared away because the dialog takes their place. Saving waits for playOn, when
    // the message is closed.
    void continueNext() {
        game.g.WP = nextWinningPoint(game.g.WP);
        myApp.audio.play(Sound::prip);
        effects().removeChildren();
        view.visible = false;
        showDialog(Message{
            {210, 120}, "The new winning point is now set to " + dollars(game.g.WP) + ".", [this] { playOn(); }});
    }

    void playOn() {
        myApp.saveAll();
        // The network is asked last, and not at all after a loss or while no rating is due. Either
        // way the player goes on to the new week, by way of the rating screen or directly to the
        // turn order.
        const bool askForRating = result_.wongame && ratingIsDue(game.myData) && myApp.myDevice.networkConnection();
        myApp.gotoScene(askForRating ? "rateme" : "turnorder", kSlideRight);
    }

    RoundResult result_;
};

}  // namespace

// RankOrder calls the screen by this name once a round is over.
void addWinner(App& myApp) { myApp.addScene<Winner>("event_winner"); }

}  // namespace qv
