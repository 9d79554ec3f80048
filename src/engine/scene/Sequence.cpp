/*
 * Runs a coroutine from wait to wait, finishing each awaited inner sequence first; an error in an
 * inner one leaves through `advance` without reaching the outer coroutine.
 */
#include "engine/scene/Sequence.h"

namespace vexa {

bool Sequence::advance(Wait& next) {
    promise_type& promise = handle_.promise();
    while (!handle_.done()) {
        if (promise.inner && promise.inner->advance(next)) return true;
        promise.inner = nullptr;
        handle_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        // A newly awaited sequence starts at once, in the next round of the loop.
        if (!promise.inner && !handle_.done()) {
            next = promise.wait;
            return true;
        }
    }
    return false;
}

}  // namespace vexa
