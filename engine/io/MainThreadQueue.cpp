#include "engine/io/MainThreadQueue.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct Entry {
    uint64_t postedAfterFlush;  // number of flushes finished when the entry was posted
    std::function<void()> callback;
};

struct QueueState {
    std::mutex mutex;
    std::deque<Entry> entries;
    uint64_t flushesDone = 0;
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> callback) {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.entries.push_back({s.flushesDone, std::move(callback)});
}

int MainThreadQueue::Flush() {
    QueueState& s = State();
    std::deque<Entry> due;
    {
        std::lock_guard lock(s.mutex);
        // Entries are in posting order, so their stamps never decrease: the due ones form a prefix.
        while (!s.entries.empty() && s.entries.front().postedAfterFlush < s.flushesDone) {
            due.push_back(std::move(s.entries.front()));
            s.entries.pop_front();
        }
    }
    int ran = 0;
    for (Entry& e : due) {
        try {
            e.callback();
        } catch (const std::exception& ex) {
            Debug::LogError("A main-thread callback failed: {}", ex.what());
        } catch (...) {
            Debug::LogError("A main-thread callback failed with an unknown exception");
        }
        ++ran;
    }
    std::lock_guard lock(s.mutex);
    ++s.flushesDone;
    return ran;
}

void MainThreadQueue::Clear() {
    QueueState& s = State();
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.entries);
    }
    // Destroyed outside the lock: a callback's captures may post again from their destructors.
}

size_t MainThreadQueue::pendingCount() {
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    return s.entries.size();
}

}  // namespace engine
