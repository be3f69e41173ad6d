#pragma once

#include <limits>
#include <random>
#include <vector>

#include "engine/node.h"

namespace engine {

// A value and the most that chance adds to it.
struct Varied {
    double base = 0;
    double extra = 0;
};

// Where particles are born, measured from the emitter.
struct EmissionShape {
    enum Kind { AtPoint, OnLine, OnRing, InDisc, OnChain };
    struct Segment {
        double length;
        double direction;  // degrees from pointing right
    };

    Kind kind = AtPoint;
    double radius = 0;  // of the ring or disc; half the length of the level line
    double step = 0;    // from one birth to the next: units on a line, degrees on a ring; 0 leaves it to chance
    std::vector<Segment> chain;
};

// Rates are per second and angles in degrees.
struct ParticleType {
    Picture picture;
    Size size;
    Color tint;
    Blend blend = Blend::Normal;
    Point hang;  // how far the picture's centre lies from the particle's point, at scale 1

    Varied speed;
    double speedChange = 0;  // as a share of the speed
    double spread = 0;       // the fan round straight up in which it starts
    double weight = 0;       // 1 is full gravity; below 0 it rises
    Duration wanderEvery{};  // how often it makes for a new direction
    double wanderSpread = 0;

    Varied alpha{1};
    double fadeIn = 0;
    double fadeOut = 0;  // below 0
    Duration fadeOutDelay{};

    Varied scale{1};
    double grow = 0;
    double maxScale = std::numeric_limits<double>::infinity();

    Varied rotation;
    double spin = 0;
    bool turnedToMotion = false;  // the picture's top points where it flies

    Duration life = std::chrono::seconds(1);
    EmissionShape shape;
    bool removedOffScreen = true;
};

// Gives off particles of one type and draws them. They go when it is removed.
class Emitter : public Node {
public:
    struct Particle {
        Point position;
        Point velocity;  // its own, gravity aside
        double fall = 0;
        double turnAhead = 0;  // what is left of the turn that wandering asked for
        double alpha = 1, scale = 1, rotation = 0;
        double age = 0;  // seconds
    };

    Emitter(Group& parent, ParticleType type);

    void start(double perSecond, Duration duration);
    void burst(int count);

    const ParticleType& type() const { return type_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Where a particle's picture lies in the emitter's coordinates.
    Bounds pictureBounds() const;
    static Transform placeOf(const Particle& particle);

    void draw(Canvas& canvas, const Transform& toScreen, double opacity) const override;

private:
    void keepMoving();
    bool update(double elapsed);
    void emit();
    Point birthplace();
    void age(Particle& particle, double elapsed);
    void wander(Particle& particle, double elapsed);
    double chance(double most);
    double vary(Varied value) { return value.base + chance(value.extra); }

    ParticleType type_;
    std::minstd_rand random_;
    std::vector<Particle> particles_;
    int born_ = 0;
    double rate_ = 0;
    double timeLeft_ = 0;
    double owed_ = 0;  // particles due but not yet born
    JobHandle motion_;
};

}  // namespace engine
