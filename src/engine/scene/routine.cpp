/*
 * Runs nested routines from the inside out: when an awaited routine ends, the one awaiting it goes
 * on in the same call.
 */
#include "engine/scene/routine.h"

namespace tf {

bool Routine::resume() {
    promise_type& state = handle_.promise();
    do {
        if (state.inner && state.inner->resume()) return true;
        state.inner = nullptr;
        handle_.resume();
        // The coroutine merely stored its exception; this hands it to the caller.
        if (state.failure) std::rethrow_exception(state.failure);
    } while (state.inner);
    return !handle_.done();
}

const Wait& Routine::wait() const {
    const promise_type& state = handle_.promise();
    return state.inner ? state.inner->wait() : state.wait;
}

} // namespace tf
