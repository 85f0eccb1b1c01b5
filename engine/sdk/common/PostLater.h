#pragma once
// SDK callbacks are never run inside the call that causes them: they are posted to the main thread and
// dropped if the SDK object that posted them is gone by then.

#include <functional>
#include <memory>
#include <utility>

#include "engine/io/MainThreadQueue.h"

namespace engine::sdk {

// Runs fn(state) on the main thread in a later frame, if `state` still exists then.
template <class State, class Fn>
void PostLater(const std::shared_ptr<State>& state, Fn fn) {
    MainThreadQueue::Post([weak = std::weak_ptr<State>(state), fn = std::move(fn)]() mutable {
        if (auto s = weak.lock()) fn(*s);
    });
}

// Calls a callback that may be empty.
template <class F, class... A>
void Invoke(const F& callback, A&&... args) {
    if (callback) callback(std::forward<A>(args)...);
}

}  // namespace engine::sdk
