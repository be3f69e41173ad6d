// The two ends of a game: the final round played out, and bankruptcy.
#include "core/kit/card_frame.h"
#include "core/kit/screen.h"
#include "core/rules/identity.h"
#include "core/rules/round_end.h"
#include "core/scenes/scenes.h"
#include "core/state/money.h"
#include "engine/particles.h"

namespace qv {
namespace {

using engine::ParticleType;

// One shot of the show; the delay counts from the moment the screen has appeared.
struct Burst {
    engine::Duration delay;
    Point at;
};

constexpr Burst kBursts[] = {
    {0ms, {90, 80}}, {100ms, {400, 230}}, {400ms, {380, 60}}, {650ms, {130, 240}}, {1000ms, {240, 130}}};

// The look that both parts of a burst start from. Each caller changes its own copy, so a value
// altered here reaches the explosion and the stars unless they set it themselves.
ParticleType firework(const char* picture, double size) {
    return {.picture = picture,
            .size = {size, size},
            .spread = 360,
            .alpha = {0, 0.25},
            .fadeIn = 3,
            .fadeOut = -1.8,
            .fadeOutDelay = 500ms,
            .life = 4s};
}

ParticleType explosion() {
    ParticleType type = firework("PNG/fireExplode.png", 64);
    type.spread = 355;
    type.speed = {65, 65};
    type.speedChange = -1;
    type.scale = {0.02};
    type.grow = 0.8;
    type.maxScale = 0.36;
    type.turnedToMotion = true;
    return type;
}

// Sets no maxScale, unlike the explosion, and takes its starting scale and rotation from ranges.
ParticleType starsAndSmoke() {
    ParticleType type = firework("PNG/fireStars.png", 128);
    type.speed = {10, 10};
    type.weight = 0.01;
    type.scale = {0.45, 0.15};
    type.grow = 0.08;
    type.rotation = {0, 360};
    return type;
}

// Meant for a player who has won: each text points to the next harder level, and Master has none
// left. Any level without a case of its own gets the Beginner text.
const char* challenge(Level level) {
    switch (level) {
        case Level::Master: return "Hardly anyone wins Master.  You're a true genius.";
        case Level::Expert: return "You won Expert.  Now can you beat Master?";
        case Level::Intermediate: return "You won Intermediate.  Now can you beat Expert?";
        default: return "You won Beginner.  Now can you beat Intermediate?";
    }
}

// Winner leads here after the final round, won or lost. The result is worked out afresh from the
// game, so cash and winning point must still stand as they did when the round ended.
class GameOver : public Screen {
public:
    GameOver(Group& parent, App& app) : Screen(parent, app) {
        const RoundResult result = roundResult(game);
        const bool won = result.wongame;
        // Places count from 1, and when the player has not won, the first place belongs to a rival
        // who has.
        const std::string who = won ? "You" : startturn::name(game.p, result.ranking[1]);
        // The plain sum needs a winning player whose cash equals kFinalWinningPoint to the dollar;
        // one dollar more already reads as "over".
        const char* sum = won && game.player.CN == kFinalWinningPoint ? "$1 billion" : "over $1 billion";

        constexpr double kLeft = 206;
        constexpr double kColumn = 330;
        constexpr TextStyle kParagraph{.size = fontsize + 3, .align = Align::Left, .fromTop = true, .wrap = 260};
        addFrame(view, kCenter, CardFrame::kSize);
        addImage(view, {106, kCenter.y}, startturn::playerImage(game.p, kPlayer), kPortrait);
        addText(view, {kColumn, 48}, won ? "Congratulations" : "Game Over", {.size = fontsize + 14});
        addText(view, {kLeft, 94}, who + " made it to the very end with " + sum + " in profits!", kParagraph);
        addText(view, {kLeft, 174}, won ? challenge(game.g.LV) : "Kudos on playing to the end.  Ready for another try?",
                kParagraph);
        addLabelButton(view, {kColumn, 276}, "OK", fontsize + 5, looks::kAnswer, [this] { goBack(); });
    }

private:
    void didShow() override {
        for (const Burst& burst : kBursts) {
            if (burst.delay == 0ms) {
                fireworks(burst.at);
            } else {
                // The job keeps a reference into kBursts, which works because that array lives as
                // long as the program. A local array would be gone when the last burst goes off a
                // second later.
                effects().after(burst.delay, [this, &burst] { fireworks(burst.at); });
            }
        }
    }

    // Runs once for each entry of kBursts, so the sound plays five times, overlapping where the
    // delays are short.
    void fireworks(Point at) {
        myApp.audio.play(Sound::fireworks);
        effects().add<engine::Emitter>(at, starsAndSmoke()).burst(3);
        effects().add<engine::Emitter>(at, explosion()).burst(25);
    }

    void goBack() override { myApp.goHome(kSlideLeft); }
};

// RankOrder leads here when judgeWeek finds the player bankrupt. Both the OK button and the back
// action end in goBack, so the reset there cannot be bypassed by choosing one of them.
class Bankrupt : public Screen {
public:
    Bankrupt(Group& parent, App& app) : Screen(parent, app) {
        auto& card = view.add<CardFrame>(
            {}, CardContent{.picture = ownerPicture("store", game.player.CH),
                            .text = "Sorry, you exceeded your credit limit of " + dollars(game.player.ML) +
                                    " and went bankrupt. You lost the game."});
        // The card's own picture and text move down to make room for the banner at the top.
        card.picture.position.y += 26;
        card.text.position.y += 24;
        addImage(card, {CardFrame::kPicture.x, 46}, "PNG/bankrupt.png", {175, 50});
        card.addOK([this] { goBack(); });
    }

private:
    void willShow() override { myApp.audio.play(Sound::baah); }

    // With SLP at 0 the title screen starts the tutorial instead of offering the slots, and with
    // GP at 0 the character screen leads back to the title screen instead of the levels. The test
    // has to come before the fields are cleared.
    void goBack() override {
        // Who fails in the first game gets the tutorial again.
        if (game.myData.isFirstGame()) game.myData.GP = game.myData.SLP = 0;
        myApp.goHome(kSlideLeft);
    }
};

}  // namespace

// The names are the keys by which RankOrder and Winner call these screens, so they must change
// together.
void addEndings(App& myApp) {
    myApp.addScene<GameOver>("event_gameover");
    myApp.addScene<Bankrupt>("event_bankrupt");
}

}  // namespace qv
