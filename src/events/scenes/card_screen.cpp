/*
 * Deals one event card and runs its sound and motion. The constructor carries the event out
 * through showevent and builds the frame from what comes back, so a derived screen finds `shown`
 * and `frame` ready for its buttons. willShow plays the sound and sets the effect going, at once
 * or after a delay, and didShow starts the motions. Timers and particles hang on effects(), while
 * the pulse is held in pulsing_ and cancelled by willHide.
 */
#include "events/scenes/card_screen.h"

#include "core/state/product.h"
#include "events/scenes/card_particles.h"

namespace qv {
namespace {

constexpr Size kProductSize{120, 120};
constexpr double kBob = 8;

// A disaster moves its picture in the same way as its warning does.
bool quakes(int n) { return n == card::Earthquake || n == card::EarthquakeWarning; }
bool throbs(int n) { return n == card::BlubberWorm || n == card::BlubberWormWarning; }
bool splatters(int n) { return n == card::Vuggle || n == card::VuggleWarning; }

CardContent contentOf(const eventCard& shown, int n, const storeRecord& player) {
    CardContent content{shown.cardImage, shown.cardTitle, shown.cardText};
    // The Grand Supremo has more to say about a bid that is already placed.
    if (n == card::DoubledBid && player.AB > 0) {
        // The longer words start 15 further left and 10 higher.
        content.textCorner = content.textCorner - Point{15, 10};
        content.textWidth = 240;
    }
    return content;
}

}  // namespace

// The members depend on their order in the class: `event` picks the card, `shown` holds its
// outcome, and `frame` is built from both.
CardScreen::CardScreen(Group& parent, App& app, const Params& params)
    : Screen(parent, app),
      event(params.get<int>("event")),
      shown(endturn::showevent(game, myApp.temp, event).value()),
      frame(view.add<CardFrame>({}, contentOf(shown, event, game.player))) {
    addProduct();
    if (throbs(event)) frame.picture.xScale = frame.picture.yScale = 0.95;
}

void CardScreen::addProduct() {
    if (event == card::Bargain) {
        frame.picture.position = CardFrame::kPicture - Point{10, 30};
        // The product goes behind the picture, which has just moved 10 left and 30 up to uncover
        // it.
        addImage(frame.behindPicture, kCenter + Point{-90, 65}, product::picture(shown.extra), kProductSize);
    } else if (card::isProductNews(event)) {
        frame.picture.size = {180, 180};
        frame.picture.position.y += 40;
        addImage(frame, CardFrame::kPicture - Point{0, 75}, product::picture(game.g.WEP), kProductSize);
    }
}

void CardScreen::willShow() {
    if (shown.cardSound) myApp.audio.play(*shown.cardSound);
    // Starting 8 low lets didShow's first jump of -16 land 8 above the rest position, so the
    // shaking stays centred.
    if (quakes(event)) frame.picture.position.y += kBob;

    // A verdict gets no effect here: dropGavel starts it half a second later, and just for a bid
    // that won.
    if (card::isVerdict(event)) {
        effects().after(500ms, [this] { dropGavel(); });
    } else if (event == card::Storm) {
        effects().after(250ms, [this] { startEffect(); });
    } else if (card::isNews(event)) {
        effects().after(10ms, [this] { startEffect(); });
    } else {
        startEffect();
    }
}

void CardScreen::didShow() {
    if (quakes(event)) bob(-2 * kBob);
    if (throbs(event)) pulse(true);
    if (splatters(event)) splat();
}

void CardScreen::startEffect() { startParticles(effects(), shown.cardEffect, event); }

void CardScreen::dropGavel() {
    myApp.audio.play(Sound::gavel);
    frame.picture.setPicture("PNG/gavel2.png");
    shown.outcome == Outcome::Won ? startEffect() : frame.crossOut();
}

// Each call books the next with the sign turned, every 50 ms. The chain has no end of its own and
// relies on effects() to stop it.
void CardScreen::bob(double jump) {
    frame.picture.position.y += jump;
    effects().after(50ms, [this, jump] { bob(-jump); });
}

// Each leg lasts a second and its end starts the opposite one. Storing the new handle every time
// lets willHide cancel the leg that is running.
void CardScreen::pulse(bool swelling) {
    pulsing_ = frame.picture.animate(
        {.scale = swelling ? 1.04 : 0.96, .time = 1s, .onComplete = [this, swelling] { pulse(!swelling); }});
}

void CardScreen::splat() {
    Image& mess = addImage(frame.behindPicture, CardFrame::kPicture + Point{0, 60}, "PNG/splat240x240.png", {240, 240});
    // The splat sits in the frame's group, not in effects(), so it has to be tied to them to go
    // when they go.
    mess.removeWith(effects());
    mess.xScale = mess.yScale = 0.5;
    mess.alpha = 0;
    mess.animate({.alpha = 1, .time = 100ms});
    // The growth waits for the 100 ms fade-in, ends at 250 ms, and the fade-out is over at 500 ms.
    mess.animate({.scale = 2, .time = 150ms, .delay = 100ms, .onComplete = [&mess] {
                      mess.animate({.alpha = 0, .time = 250ms});
                  }});
}

}  // namespace qv
