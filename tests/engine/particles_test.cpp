/*
 * Lets emitters at (240, 160) throw out particles and compares their number, motion and places
 * with values worked out by hand. Particle positions are relative to the emitter and y grows
 * downwards, so a climb is negative. Motion is checked after a wait, birth places straight after
 * the burst.
 */
#include "engine/particles.h"

#include "engine/bare_stage.h"

namespace engine::test {
namespace {

class Particles : public BareStage {
protected:
    // The type comes by value, so a test names just the fields it needs and the picture is filled
    // in here.
    Emitter& emitterOf(ParticleType type) {
        type.picture = "PNG/star30x30.png";
        return root.add<Emitter>({240, 160}, type);
    }
};

TEST_F(Particles, ComeAtTheirRateAndThenTheStageRests) {
    Emitter& emitter = emitterOf({.life = 5s});
    emitter.start(15, 3300ms);
    wait(4s);
    // Births every 1/15s from 0 to 3.267s make 50, and with 5s to live none has died by 4s.
    EXPECT_EQ(emitter.particles().size(), 50u);
    wait(5s);
    EXPECT_FALSE(stage.scheduler().timeToNextJob());
}

TEST_F(Particles, FlyFallFadeGrowAndSpin) {
    Emitter& emitter = emitterOf({.speed = {100},
                                  .speedChange = -1,
                                  .weight = 0.1,
                                  .alpha = {0},
                                  .fadeIn = 4,
                                  .fadeOut = -1,
                                  .fadeOutDelay = 500ms,
                                  .scale = {0.5},
                                  .grow = 2,
                                  .maxScale = 2,
                                  .rotation = {90},
                                  .spin = 180,
                                  .life = 9s});
    emitter.burst(1);
    wait(1s);
    const Emitter::Particle particle = emitter.particles().at(0);
    EXPECT_NEAR(particle.position.x, 0, 1e-6);
    // A speed of 100 e^-t covers 100 (1 - 1/e) = 63.2 in the first second.
    EXPECT_NEAR(particle.position.y, -63.2 + 49, 2);  // the slowing climb, and the fall
    // Alpha climbs by 4 a second, stops at 1 after 0.25s, and from 0.5s on loses 1 a second.
    EXPECT_NEAR(particle.alpha, 0.5, 0.02);
    // 0.5 + 2 would be 2.5, but maxScale holds it at 2.
    EXPECT_EQ(particle.scale, 2);
    EXPECT_NEAR(particle.rotation, 270, 1e-6);
    wait(550ms);
    // Alpha is back at 0 after 1.5s, which ends the particle long before its 9s are over.
    EXPECT_TRUE(emitter.particles().empty());
}

TEST_F(Particles, WanderAndAreLostOffTheScreenUnlessKept) {
    Emitter& lost = emitterOf({.speed = {400}});
    Emitter& kept = emitterOf(
        {.speed = {400}, .wanderEvery = 100ms, .wanderSpread = 90, .turnedToMotion = true, .removedOffScreen = false});
    lost.burst(1);
    kept.burst(1);
    wait(900ms);
    EXPECT_TRUE(lost.particles().empty());
    const Emitter::Particle particle = kept.particles().at(0);
    EXPECT_NEAR(length(particle.velocity), 400, 1e-6);
    EXPECT_GT(std::abs(particle.velocity.x), 1);
    EXPECT_NEAR(particle.rotation, angleOf(particle.velocity) + 90, 1e-6);
}

TEST_F(Particles, AreBornOnTheirShape) {
    using Shape = EmissionShape;
    // The chain's steps of 100 lead from (0, 0) to (70.7, 70.7), (0, 141.4), (-70.7, 70.7) and
    // back: a square standing on its corner, on whose sides |x| + |y - 70.7| is 70.7.
    const double corner = 100 / std::numbers::sqrt2;
    const std::pair<Shape, std::function<bool(Point)>> cases[] = {
        {{Shape::OnLine, 60, 30}, [](Point p) { return p.y == 0 && std::abs(p.x) <= 60 && std::fmod(p.x, 30) == 0; }},
        {{Shape::OnRing, 20}, [](Point p) { return std::abs(length(p) - 20) < 1e-6; }},
        {{Shape::InDisc, 100}, [](Point p) { return length(p) <= 100; }},
        {{.kind = Shape::OnChain, .chain = {{100, 45}, {100, 135}, {100, 225}, {100, 315}}},
         [&](Point p) { return std::abs(std::abs(p.x) + std::abs(p.y - corner) - corner) < 1e-6; }},
    };
    for (const auto& [shape, holds] : cases) {
        Emitter& emitter = emitterOf({.shape = shape});
        emitter.burst(50);
        int left = 0;
        for (const auto& particle : emitter.particles()) {
            EXPECT_TRUE(holds(particle.position)) << shape.kind;
            left += particle.position.x < 0;
        }
        // Allows 13 to 37 on the left, which leaves room for the line, where two of the five
        // places, -60 and -30, lie there.
        EXPECT_NEAR(left, 25, 12) << shape.kind;
    }
}

}  // namespace
}  // namespace engine::test
