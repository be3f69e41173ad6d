#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ref.h"

namespace engine {

class Node;

using Action = std::function<void()>;
using Duration = std::chrono::microseconds;

constexpr double seconds(Duration time) { return std::chrono::duration<double>(time).count(); }

// Something that happens over time. It ends with its owner.
struct Job {
    Ref<Node> owner;
    // Called on every frame once the job is due, with the time since then, until it gives false.
    std::function<bool(Duration)> step;
    unsigned properties = 0;  // the owner's properties that it moves, a bit each
    Duration due{};
    bool finished = false;

    bool isLive() const { return !finished && owner; }
};

// Lets a timer or a transition be cancelled. Dropping the handle cancels nothing.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(const std::shared_ptr<Job>& job) : job_(job) {}

    void cancel() const;

private:
    std::weak_ptr<Job> job_;
};

class Scheduler {
public:
    // Ends the owner's other jobs that move one of the same properties.
    JobHandle add(Job job, Duration delay);
    // Moves the clock on and gives the jobs that are due, earliest first.
    std::vector<std::shared_ptr<Job>> advance(Duration elapsed);

    Duration now() const { return now_; }
    // Zero while something moves, nothing when no job is left.
    std::optional<Duration> timeToNextJob() const;

private:
    std::vector<std::shared_ptr<Job>> jobs_;  // by due time
    Duration now_{};
};

}  // namespace engine
