/*
 * Draws the town and turns a tap on a place into the name of its scene, which goes to a handler.
 * Two layers change after construction: the weather, which lies under the round buttons, and a top
 * layer over everything. wake() fills them with particles and the prompt, if any; rest() empties
 * both and lays a blocker on top, which keeps taps from the places and buttons.
 */
#include "core/kit/town_map.h"

#include <algorithm>

#include "core/kit/widgets.h"
#include "core/rules/identity.h"
#include "engine/particles.h"

namespace qv {
namespace {

using engine::Emitter;
using engine::ParticleType;

// Larger than the picture, by 12 at each side and by 22 above and below, so taps just beside it
// are held too.
constexpr Size kCover{500, 360};

struct Place {
    const char* control;
    const char* scene;
    Point center;
    Size size;
};

// Centres count from the middle of the map, with y growing downwards. The store has to stay first,
// because the constructor draws the player's shop front at the first place.
constexpr std::array<Place, 8> kPlaces{{
    {"storeTouch", "myStore", {125, -75}, kSmallPortrait},
    {"accountingTouch", "accounting", {175, 30}, {65, 80}},
    {"bankTouch", "bank", {90, 90}, {60, 80}},
    {"buildingTouch", "building", {-70, 80}, {60, 80}},
    {"wholesalerTouch", "wholesaler", {10, -5}, {70, 80}},
    {"marketingTouch", "marketing", {10, -110}, {100, 60}},
    {"laborTouch", "labor", {-165, 35}, {60, 80}},
    {"insuranceTouch", "insurance", {-105, -60}, {60, 80}},
}};

// The additive blend means that flakes can only brighten what lies beneath them.
ParticleType snow() {
    return {
        .picture = "PNG/snow30x30.png",
        .size = {30, 30},
        .blend = engine::Blend::Additive,
        .hang = {0, 64},
        .speed = {15},
        .spread = 360,
        .weight = 0.005,
        .alpha = {0, 0.5},
        .fadeIn = 0.75,
        .fadeOut = -0.05,
        .fadeOutDelay = 10s,
        .scale = {0.01, 0.05},
        .grow = 0.05,
        .rotation = {0, 360},
        .spin = 100,
        .life = 20s,
        .shape = {.kind = engine::EmissionShape::OnLine, .radius = 240, .step = 30},
    };
}

ParticleType steam() {
    return {
        .picture = "PNG/steam20x60.png",
        .size = {20, 60},
        .speed = {15},
        .alpha = {0.05},
        .fadeIn = 0.65,
        .fadeOut = -0.65,
        .fadeOutDelay = 1s,
        .scale = {0.05},
        .grow = 0.5,
        .turnedToMotion = true,
        .life = 20s,
    };
}

}  // namespace

TownMap::TownMap(Group& parent, Owner player, const Handlers& handlers) : Group(parent) {
    addImage(*this, {}, "PNG/menu476x316.png", {476, 316});
    // Lies over the picture but under the touch areas added next, so it catches only the taps that
    // miss a place.
    addBlocker(*this, {}, kCover);
    addImage(*this, kPlaces.front().center, ownerPicture("s_store", player), kSmallPortrait);
    for (const Place& place : kPlaces) {
        addTouchArea(*this, place.center, place.control, place.size,
                     [onPlace = handlers.onPlace, &place] { onPlace(place.scene); });
    }
    // The order of adding sets what lies above what: weather, then buttons, then `top_`, whose
    // blocker has to cover them all.
    weather_ = &add<Group>();
    addRoundButton(*this, {210, 130}, "endTurn", MenuIcon::EndTurn, handlers.onEndTurn);
    addRoundButton(*this, {-210, 130}, "home", MenuIcon::Home, handlers.onHome);
    top_ = &add<Group>();
}

bool TownMap::isPlace(const std::string& scene) {
    return std::ranges::any_of(kPlaces, [&](const Place& place) { return scene == place.scene; });
}

void TownMap::wake(const std::optional<BubbleOptions>& prompt) {
    // Takes away the blocker left by rest(), or an older prompt. With the weather cleared as well,
    // waking twice does not double the snow.
    top_->removeChildren();
    if (prompt) top_->add<Bubble>({}, *prompt);

    // Just under 17 minutes, so long but not endless; each wake() starts new emitters with it.
    constexpr auto kAllDay = 999'999ms;
    weather_->removeChildren();
    weather_->add<Emitter>({160, -140}, snow()).start(3, kAllDay);
    weather_->add<Emitter>({-160, -140}, snow()).start(3, kAllDay);
    weather_->add<Emitter>({-87, 34}, steam()).start(2, kAllDay);
}

void TownMap::rest() {
    weather_->removeChildren();
    top_->removeChildren();
    addBlocker(*top_, {}, kCover);
}

}  // namespace qv
