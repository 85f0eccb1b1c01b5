#pragma once
// Work handed to the main thread: completions of web requests, SDK callbacks, probe answers.
//
// Anything may Post from any thread; the io system's end-of-frame hook calls Flush. A callback posted
// during frame N runs at the end of frame N+1, so a caller never sees its callback inside the call that
// caused it, nor in the same frame.

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
  public:
    // Thread-safe.
    static void Post(std::function<void()> callback);

    // Main thread: runs, in posting order, every callback posted before the previous Flush ended.
    // An exception from one callback is logged and the rest still run. Returns how many ran.
    static int Flush();

    // Main thread: drops every waiting callback (tests, engine reset).
    static void Clear();

    static size_t pendingCount();
};

}  // namespace engine
