/*
 * Gives event cards their moving particles. startParticles asks presetOf for the recipe that suits
 * an effect, places an emitter relative to the middle of the screen and starts it at the recipe's
 * rate and duration. Each recipe is built afresh on request, so no state is shared between cards.
 * An effect without a recipe adds nothing to the layer.
 */
#include "events/scenes/card_particles.h"

#include "core/kit/coins.h"

namespace qv {
namespace {

using engine::EmissionShape;
using engine::ParticleType;

// The functions below fill this by position, so the order of the fields matters. The type goes to
// the emitter when it is made, the rate and duration when it is started.
struct Preset {
    Point offset;  // from the middle of the screen
    double perSecond;
    engine::Duration duration;
    ParticleType type;
};

// Long rather than truly without end: 999,999 ms is just under 17 minutes.
constexpr engine::Duration kEndless = 999'999ms;

// The outline of a square that stands on a corner and hangs from the emitter.
EmissionShape diamond(double side) {
    // Each side is turned 90 degrees from the one before, so four equal sides lead back to the
    // start. A side of 100 makes the figure about 141 across.
    return {.kind = EmissionShape::OnChain, .chain = {{side, 45}, {side, 135}, {side, 225}, {side, 315}}};
}

// Shared by rain and snow, so a change here alters both.
EmissionShape cloudBase() { return {.kind = EmissionShape::OnLine, .radius = 60, .step = 30}; }

// clang-format off
Preset coins() { return {{-120, -30}, 15, 1s, coinScatter({90})}; }

// Like the coins, a burst of one second and not a lasting stream: 30 per second makes about 30
// stars.
Preset stars() {
    return {{-120, -30}, 30, 1s, {
        .picture = "PNG/star30x30.png", .size = {30, 30},
        .speed = {65, 65}, .speedChange = -1, .spread = 360,
        .fadeOut = -2, .fadeOutDelay = 1s,
        .scale = {0.5}, .grow = 0.5,
        .rotation = {0, 360}, .spin = 360,
        .life = 2s, .shape = {.kind = EmissionShape::OnRing, .radius = 20}}};
}

// Starts at an alpha of 0 and a quarter of full scale, so that the bolts fade in and grow instead
// of popping up.
Preset anger() {
    return {{-120, -50}, 10, kEndless, {
        .picture = "PNG/zap16x38.png", .size = {16, 38},
        .speed = {300}, .speedChange = -2, .spread = 120,
        .alpha = {0}, .fadeIn = 2, .fadeOut = -0.5, .fadeOutDelay = 1s,
        .scale = {0.25}, .grow = 1.5,
        .turnedToMotion = true}};
}

// The emitter stands off the screen, so that they drift in from the left.
Preset spores() {
    return {{-300, 0}, 10, kEndless, {
        .picture = "PNG/spore30x30.png", .size = {30, 30},
        .speed = {150}, .wanderEvery = 1s, .wanderSpread = 360,
        .alpha = {0}, .fadeIn = 1, .fadeOut = -0.75, .fadeOutDelay = 2s,
        .scale = {0.5, 2},
        .life = 4s, .shape = {.kind = EmissionShape::OnRing, .radius = 200}}};
}

Preset rain() {
    return {{-120, -10}, 20, kEndless, {
        .picture = "PNG/drop30x30.png", .size = {30, 30}, .hang = {0, 64},
        .weight = 0.15,
        .alpha = {0, 1}, .fadeIn = 1.5, .fadeOut = -3, .fadeOutDelay = 1s,
        .scale = {0.05, 0.5}, .grow = 1,
        .life = 4s, .shape = cloudBase()}};
}

Preset debris() {
    return {{-120, 80}, 20, kEndless, {
        .picture = "PNG/rock16x16.png", .size = {16, 16}, .hang = {0, 8},
        .speed = {300, 25}, .spread = 180, .weight = 0.3,
        .alpha = {0, 0.25}, .fadeIn = 3, .fadeOut = -1, .fadeOutDelay = 1s,
        .scale = {0.1, 0.5}, .grow = 0.5,
        .rotation = {0, 360}, .spin = 360,
        .life = 3s}};
}

// Also the base for gems, which inherits whatever is changed here unless it sets the value itself.
Preset rubble() {
    return {{-90, 100}, 20, kEndless, {
        .picture = "PNG/rock16x16.png", .size = {16, 16}, .hang = {0, 8},
        .speed = {250, 25}, .spread = 60, .weight = 0.75,
        .alpha = {0, 0.25}, .fadeIn = 3, .fadeOut = -3, .fadeOutDelay = 500ms,
        .scale = {0.55, 0.5}, .grow = 0.3,
        .rotation = {0, 360}, .spin = 360,
        .life = 2s}};
}

Preset flames() {
    return {{-120, -20}, 10, kEndless, {
        .picture = "PNG/flame32x32.png", .size = {32, 32},
        .speed = {50},
        .alpha = {0}, .fadeIn = 0.5, .fadeOut = -1.5, .fadeOutDelay = 1500ms,
        .scale = {0.5, 2}, .grow = 1,
        .turnedToMotion = true,
        .life = 3s, .shape = diamond(100)}};
}

Preset snow() {
    return {{-120, -130}, 10, kEndless, {
        .picture = "PNG/snow30x30.png", .size = {30, 30}, .hang = {0, 64},
        .spread = 360, .weight = 0.1,
        .alpha = {0, 0.5}, .fadeIn = 1, .fadeOut = -2, .fadeOutDelay = 2s,
        .scale = {0.05, 1}, .grow = 0.25,
        .rotation = {0, 360}, .spin = 100,
        .life = 4s, .shape = cloudBase()}};
}

// The weight is negative, the opposite of the falling rain and snow, and very slight. This recipe
// also turns off removal for particles that leave the screen.
Preset bulbs() {
    return {{-120, 25}, 4, kEndless, {
        .picture = "PNG/bulb30x30.png", .size = {30, 30},
        .weight = -0.005,
        .alpha = {0}, .fadeIn = 0.5, .fadeOut = -0.5, .fadeOutDelay = 1500ms,
        .scale = {0.1, 1}, .grow = 0.5, .maxScale = 2,
        .life = 3s, .shape = {.kind = EmissionShape::InDisc, .radius = 100}, .removedOffScreen = false}};
}

// One per second with a life of 2 s, so only about two are alive at a time.
Preset sparkles() {
    return {{-120, -100}, 1, kEndless, {
        .picture = "PNG/sparkle64x64.png", .size = {64, 64},
        .alpha = {0}, .fadeIn = 2, .fadeOut = -2, .fadeOutDelay = 750ms,
        .scale = {0}, .grow = 2,
        .life = 2s, .shape = diamond(80)}};
}
// clang-format on

Preset gems() {
    // Works on its own copy, so the tint and the wider spread of sizes do not reach the plain
    // rubble.
    Preset preset = rubble();
    preset.type.tint = {0, 1, 1};
    preset.type.scale.extra = 1;
    return preset;
}

// The switch has no default, which lets a compiler warn when a new Effect has no case. None leaves
// the switch and ends at the empty result.
std::optional<Preset> presetOf(Effect effect, int n) {
    switch (effect) {
        case Effect::None: break;
        case Effect::Scatter: return coins();
        case Effect::Stars: return stars();
        case Effect::Zap: return anger();
        case Effect::Spore: return spores();
        case Effect::Rain: return rain();
        case Effect::Rock: return debris();
        // The only case that looks at n: the buried find shares its effect with other construction
        // cards but shows gems in place of rubble.
        case Effect::Construction: return n == card::BuriedFind ? gems() : rubble();
        case Effect::Fire: return flames();
        case Effect::Snow: return snow();
        case Effect::Tumor: return bulbs();
        case Effect::Sparkle: return sparkles();
    }
    return std::nullopt;
}

}  // namespace

void startParticles(Group& layer, Effect effect, int n) {
    // An empty result ends here, so callers may pass Effect::None without a check of their own.
    if (const auto preset = presetOf(effect, n)) {
        layer.add<engine::Emitter>(kCenter + preset->offset, preset->type).start(preset->perSecond, preset->duration);
    }
}

}  // namespace qv
