/*
 * Keeps jobs sorted by due time on a clock that moves only when it is advanced. Cancelling or
 * replacing a job just marks it, and the next advance drops it.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

Duration dueTime(const std::shared_ptr<Job>& job) { return job->due; }

}  // namespace

void JobHandle::cancel() const {
    if (const auto job = job_.lock()) job->finished = true;
}

JobHandle Scheduler::add(Job job, Duration delay) {
    for (const auto& other : jobs_) {
        if (other->owner.get() == job.owner.get() && (other->properties & job.properties)) other->finished = true;
    }
    job.due = now_ + delay;
    // Behind jobs due at the same time, so equal ones keep the order in which they were added.
    const auto place = std::ranges::upper_bound(jobs_, job.due, {}, dueTime);
    return JobHandle(*jobs_.insert(place, std::make_shared<Job>(std::move(job))));
}

std::vector<std::shared_ptr<Job>> Scheduler::advance(Duration elapsed) {
    now_ += elapsed;
    std::erase_if(jobs_, [](const auto& job) { return !job->isLive(); });
    // The jobs given out also stay in the list until they are finished or lose their owner.
    return {jobs_.begin(), std::ranges::upper_bound(jobs_, now_, {}, dueTime)};
}

std::optional<Duration> Scheduler::timeToNextJob() const {
    const auto next = std::ranges::find_if(jobs_, &Job::isLive);
    if (next == jobs_.end()) return std::nullopt;
    // A job that goes on keeps its past due time, which would give a negative wait.
    return std::max(dueTime(*next) - now_, Duration::zero());
}

}  // namespace engine
