/*
 * Answers reachability checks from a cached result or from one shared probe. Check either posts
 * the fresh answer to the main-thread queue or joins the waiting list, whose first entry submits a
 * connect-only job. The reply stores the answer and finishes all who wait. A generation number
 * ties each probe to the settings it started with.
 */
#include "engine/io/InternetReachability.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/io/MainThreadQueue.h"
#include "engine/io/detail/HttpClient.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

struct ReachabilityState {
    std::string host;
    int port = 0;
    bool configured = false;
    std::chrono::milliseconds cacheFor{30000};
    std::chrono::milliseconds timeout{3000};
    Reachability answer = Reachability::Unknown;
    Clock::time_point answeredAt{};
    uint64_t generation = 0;  // bumped by Reset and address changes, so stale probes are ignored
    // Not empty means a probe is under way for the current generation.
    std::vector<std::shared_ptr<ReachabilityCheck>> waiting;
};

ReachabilityState& State() {
    static ReachabilityState state;
    return state;
}

// "localhost:8080" splits at the last colon into host and port; a plain "localhost" keeps port
// 443.
void UseDefaultAddress(ReachabilityState& s) {
    s.host = "example.com";
    s.port = 443;
    if (const char* env = std::getenv("GAME_REACHABILITY_HOST")) {
        std::string_view v(env);
        const size_t colon = v.rfind(':');
        if (colon != std::string_view::npos && colon > 0) {
            s.host = std::string(v.substr(0, colon));
            s.port = std::atoi(std::string(v.substr(colon + 1)).c_str());
        } else if (!v.empty()) {
            s.host = std::string(v);
        }
    }
    s.configured = true;
}

}  // namespace

void InternetReachability::SetProbeAddress(std::string host, int port) {
    ReachabilityState& s = State();
    s.host = std::move(host);
    s.port = port;
    s.configured = true;
    s.answer = Reachability::Unknown;
    ++s.generation;
    // Callers waiting on the old address are answered by the next probe, which starts now.
    if (!s.waiting.empty()) {
        // With the list emptied, the first Check below starts a new probe and the others join it:
        // three old callers cost one connection. Each old check then finishes with its new one's
        // result.
        auto waiting = std::move(s.waiting);
        s.waiting.clear();
        for (auto& w : waiting) {
            auto check = Check();
            check->OnCompleted(
                [w](AsyncOperation& op) { w->Finish(static_cast<ReachabilityCheck&>(op).reachable()); });
        }
    }
}

void InternetReachability::SetCacheDuration(std::chrono::milliseconds duration) {
    State().cacheFor = duration;
}
void InternetReachability::SetProbeTimeout(std::chrono::milliseconds timeout) {
    State().timeout = timeout;
}

// Ignores the cache duration, so the answer may be older than Check would accept.
Reachability InternetReachability::Current() {
    return State().answer;
}

std::shared_ptr<ReachabilityCheck> InternetReachability::Check() {
    ReachabilityState& s = State();
    if (!s.configured) UseDefaultAddress(s);
    auto check = std::make_shared<ReachabilityCheck>();
    // An Unreachable answer is cached for as long as a Reachable one.
    const bool fresh = s.answer != Reachability::Unknown && Clock::now() - s.answeredAt < s.cacheFor;
    if (fresh) {
        const bool reachable = s.answer == Reachability::Reachable;
        // Posted rather than finished here, so the caller can attach its callback first.
        MainThreadQueue::Post([check, reachable] { check->Finish(reachable); });
        return check;
    }
    s.waiting.push_back(check);
    if (s.waiting.size() > 1) return check;  // a probe is already running

    detail::HttpJob job;
    // The port decides what is tried: only the TCP connection matters, nothing is sent.
    job.url = fmt::format("http://{}:{}/", s.host, s.port);
    job.connectOnly = true;
    job.options.connectTimeout = s.timeout;
    job.options.timeout = s.timeout;
    const uint64_t generation = s.generation;
    detail::HttpClient::Instance().Submit(std::move(job), [generation](detail::HttpResponse& r) {
        ReachabilityState& st = State();
        if (generation != st.generation) return;
        const bool reachable = r.outcome == HttpOutcome::Ok;
        st.answer = reachable ? Reachability::Reachable : Reachability::Unreachable;
        st.answeredAt = Clock::now();
        // The list is moved out first because a completion callback may call Check again, which
        // can add to `waiting` during the loop.
        auto waiting = std::move(st.waiting);
        st.waiting.clear();
        for (auto& w : waiting)
            w->Finish(reachable);
    });
    return check;
}

void InternetReachability::Reset() {
    ReachabilityState& s = State();
    // The count carries on across the reset; restarting at 0 could let a probe from an earlier
    // generation 0 pass as current.
    const uint64_t generation = s.generation + 1;
    s = ReachabilityState{};
    s.generation = generation;
}

}  // namespace engine
