/*
 * Simulates short-lived pictures in the emitter's own coordinates, so they move along with it.
 * start sets a rate and burst emits at once; both then call keepMoving, which runs update on every
 * frame. update ages the particles, emits new ones and drops the finished, and its job ends when
 * there is neither time left nor a particle, so whatever adds either must call keepMoving again.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace engine {
namespace {

constexpr double kGravity = 980;
// Y runs down and 0 points right, so up is -90.
constexpr double kUp = -90;
constexpr double kWanderEase = 3;       // the share of a wandering turn made in a second
constexpr double kLongestFrame = 0.25;  // after a stall the particles go on where they were

// The point `share` of the way along a chain of segments.
Point alongChain(const std::vector<EmissionShape::Segment>& chain, double share) {
    // The distance still to go. With segments of 30 and 10 and a share of 0.9 it is 36: the first
    // uses 30, the second the other 6. Past the end it is negative, and the clamp makes further
    // segments add nothing.
    double left = 0;
    for (const auto& segment : chain) left += share * segment.length;
    Point point;
    for (const auto& segment : chain) {
        point = point + polar(std::clamp(left, 0.0, segment.length), segment.direction);
        left -= segment.length;
    }
    return point;
}

}  // namespace

Emitter::Emitter(Group& parent, ParticleType type)
    : Node(parent), type_(std::move(type)), random_(stage().nextEffectSeed() * 2654435761u) {
    stage().requirePicture(type_.picture.file);
}

void Emitter::start(double perSecond, Duration duration) {
    rate_ = perSecond;
    timeLeft_ = seconds(duration);
    owed_ = 0.999;  // the first comes with the first frame
    keepMoving();
}

// Leaves the rate and the time left alone, so a running start() goes on beside it.
void Emitter::burst(int count) {
    for (int k = 0; k < count; ++k) emit();
    keepMoving();
}

void Emitter::keepMoving() {
    // Without this a second job would age the particles twice in each frame.
    motion_.cancel();
    motion_ = everyFrame([this](double elapsed) { return update(std::min(elapsed, kLongestFrame)); });
}

bool Emitter::update(double elapsed) {
    // Before emitting, so that a new particle is first drawn at its birthplace.
    for (Particle& particle : particles_) age(particle, elapsed);

    // Only the part of the frame that falls within the duration emits: 0.01 s left in a frame of
    // 0.016 s counts as 0.01.
    const double emitting = std::min(elapsed, timeLeft_);
    timeLeft_ -= emitting;
    // The fraction is carried over, so 0.4 a frame still gives two particles in five frames.
    for (owed_ += rate_ * emitting; owed_ >= 1; --owed_) emit();

    const Transform onScreen = toScreen();
    std::erase_if(particles_, [&](const Particle& particle) {
        // A particle may begin at alpha 0 and fade in, so being invisible ends it only after the
        // fade-out delay.
        const bool faded = particle.alpha <= 0 && particle.age > seconds(type_.fadeOutDelay);
        const bool lost = type_.removedOffScreen && !stage().bounds().contains(onScreen(particle.position));
        return faded || lost || particle.age >= seconds(type_.life);
    });
    return timeLeft_ > 0 || !particles_.empty();
}

void Emitter::emit() {
    Particle particle{.position = birthplace()};
    // The spread is centred on straight up: 60 gives directions from -120 to -60.
    const double direction = kUp + chance(type_.spread) - type_.spread / 2;
    particle.velocity = polar(vary(type_.speed), direction);
    particle.alpha = std::min(vary(type_.alpha), 1.0);
    particle.scale = vary(type_.scale);
    particle.rotation = type_.turnedToMotion ? direction - kUp : vary(type_.rotation);
    particles_.push_back(particle);
    // Counted last, because birthplace() reads it and the first particle belongs at step 0.
    ++born_;
}

Point Emitter::birthplace() {
    const EmissionShape& shape = type_.shape;
    // With a step, places follow one another evenly and start again after `whole`. A line of
    // radius 50 and step 25 has a whole of 125, which gives -50, -25, 0, 25, 50 and then -50
    // again. Without one they are random.
    const auto along = [&](double whole) {
        return shape.step > 0 ? std::fmod(born_ * shape.step, whole) : chance(whole);
    };
    switch (shape.kind) {
        case EmissionShape::AtPoint: break;
        // A line has a place at either end.
        case EmissionShape::OnLine: return {along(2 * shape.radius + shape.step) - shape.radius, 0};
        case EmissionShape::OnRing: return polar(shape.radius, kUp + along(360));
        case EmissionShape::InDisc: {
            // The square root spreads particles evenly by area: a draw of 0.25 gives half the
            // radius, within which lies a quarter of the disc.
            const double distance = shape.radius * std::sqrt(chance(1));
            return polar(distance, chance(360));
        }
        case EmissionShape::OnChain: return alongChain(shape.chain, chance(1));
    }
    return {};
}

void Emitter::age(Particle& particle, double elapsed) {
    if (type_.wanderEvery > Duration::zero()) wander(particle, elapsed);
    particle.age += elapsed;

    // The exponential makes the result independent of the frame rate: two steps of 0.01 s equal
    // one of 0.02 s.
    particle.velocity = particle.velocity * std::exp(type_.speedChange * elapsed);
    // Kept apart from velocity, so that neither the speed change nor wandering alters the fall.
    particle.fall += type_.weight * kGravity * elapsed;
    const Point motion = particle.velocity + Point{0, particle.fall};
    particle.position = particle.position + motion * elapsed;

    const bool fadingOut = type_.fadeOut < 0 && particle.age > seconds(type_.fadeOutDelay);
    particle.alpha = std::clamp(particle.alpha + (fadingOut ? type_.fadeOut : type_.fadeIn) * elapsed, 0.0, 1.0);
    particle.scale = std::clamp(particle.scale + type_.grow * elapsed, 0.0, type_.maxScale);
    particle.rotation = type_.turnedToMotion ? angleOf(motion) - kUp : particle.rotation + type_.spin * elapsed;
}

void Emitter::wander(Particle& particle, double elapsed) {
    // True in the first frame after each multiple of wanderEvery, and at age 0, since age() calls
    // this before it adds the elapsed time.
    if (std::fmod(particle.age, seconds(type_.wanderEvery)) < elapsed) {
        particle.turnAhead = chance(type_.wanderSpread) - type_.wanderSpread / 2;
    }
    // In 0.1 s, 0.3 of the turn is made: of 40 degrees ahead, 12 now, with 28 left. The limit of 1
    // prevents overshooting.
    const double turn = particle.turnAhead * std::min(kWanderEase * elapsed, 1.0);
    particle.turnAhead -= turn;
    particle.velocity = Transform::place({}, turn)(particle.velocity);
}

// Each call advances random_, so adding or reordering calls changes every later particle of the
// same seed.
double Emitter::chance(double most) { return most * std::generate_canonical<double, 30>(random_); }

// Shifts the picture but not the pivot: a particle still turns and grows about its own position.
Bounds Emitter::pictureBounds() const { return Transform::place(type_.hang)(Bounds::anchored(type_.size)); }

Transform Emitter::placeOf(const Particle& particle) {
    return Transform::place(particle.position, particle.rotation, particle.scale, particle.scale);
}

void Emitter::draw(Canvas& canvas, const Transform& toScreen, double opacity) const {
    const Bounds bounds = pictureBounds();
    for (const Particle& particle : particles_) {
        canvas.drawPicture(type_.picture, bounds, toScreen * placeOf(particle),
                           type_.tint.faded(opacity * particle.alpha), type_.blend);
    }
}

}  // namespace engine
