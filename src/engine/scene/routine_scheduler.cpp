/*
 * Runs a routine up to its next wait, then queues it by the kind of wait until its frame and time
 * have both come. A routine is dropped when its owner is gone or the owner's object has been
 * deactivated since the start.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/core/clock.h"
#include "engine/scene/game_object.h"

namespace tf {

void RoutineScheduler::start(Component& owner, Routine routine) {
    if (owner.object().active()) advance({std::move(routine), owner, owner.object().deactivations()});
}

void RoutineScheduler::resumeDue(std::vector<Waiting>& queue) {
    // Taken out first, so a routine that waits for the end of frame again lands in the new queue
    // and is not resumed twice in one pass.
    std::vector<Waiting> batch = std::exchange(queue, {});
    queue.reserve(batch.size());
    for (Waiting& waiting : batch) {
        if (!waiting.owner || waiting.owner->object().deactivations() != waiting.deactivations) continue;
        if (clock_.frame() >= waiting.dueFrame && clock_.now() >= waiting.dueTime)
            advance(std::move(waiting));
        else
            queue.push_back(std::move(waiting));
    }
}

void RoutineScheduler::advance(Waiting waiting) {
    // Stays false if resume() throws, so a failed routine is not queued again.
    bool running = false;
    waiting.owner->guarded([&] { running = waiting.routine.resume(); });
    if (!running) return;

    // Frame times add up with rounding errors, which must not cost a wait one more frame.
    constexpr double slack = 1e-5;
    const Wait wait = waiting.routine.wait();
    // A wait of 0.5 begun at 10.0 is due at 9.99999 + 0.5 = 10.49999, and no earlier than the next
    // frame.
    waiting.dueTime = clock_.now() + wait.seconds - slack;
    waiting.dueFrame = clock_.frame() + (wait.forEndOfFrame ? 0 : 1);
    (wait.forEndOfFrame ? atEndOfFrame_ : timed_).push_back(std::move(waiting));
}

} // namespace tf
