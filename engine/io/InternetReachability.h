#pragma once
// "Is there an internet connection?" answered without blocking the main thread: a probe connects to a
// configurable host on the web worker and the answer is cached for a while.
//
//   InternetReachability::Check()->OnCompleted([](AsyncOperation& op) {
//       bool online = static_cast<ReachabilityCheck&>(op).reachable(); ... });

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class Reachability { Unknown, Reachable, Unreachable };

class ReachabilityCheck : public AsyncOperation {
  public:
    bool reachable() const { return reachable_; }

  private:
    friend class InternetReachability;
    void Finish(bool reachable) {
        reachable_ = reachable;
        Complete();
    }
    bool reachable_ = false;
};

class InternetReachability {
  public:
    // Host and port the probe connects to; the default comes from GAME_REACHABILITY_HOST ("host:port")
    // and is otherwise example.com:443. Changing it forgets the cached answer.
    static void SetProbeAddress(std::string host, int port);
    // How long an answer is reused before a new probe runs (30 s unless set).
    static void SetCacheDuration(std::chrono::milliseconds duration);
    static void SetProbeTimeout(std::chrono::milliseconds timeout);

    // The last answer, Unknown before the first probe has finished. Costs nothing.
    static Reachability Current();

    // Finishes in a later frame with the answer: the cached one while it is fresh, else a new probe's
    // (several callers during one probe share it).
    static std::shared_ptr<ReachabilityCheck> Check();

    // Forgets the answer and the settings (tests).
    static void Reset();
};

}  // namespace engine
