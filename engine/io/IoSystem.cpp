/*
 * Hooks the io module into the frame loop: queued work is flushed at each frame's end, and a reset
 * clears requests, reachability and queue together.
 */
#include "engine/io/IoSystem.h"

#include <memory>

#include "engine/io/InternetReachability.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/detail/HttpClient.h"

namespace engine {

void IoSystem::OnEndOfFrame() {
    MainThreadQueue::Flush();
}

void IoSystem::OnReset() {
    detail::HttpClient::Instance().CancelAll();
    InternetReachability::Reset();
    MainThreadQueue::Clear();
}

void EnsureIoSystem() {
    static bool added = false;
    if (added) return;
    added = true;
    AddSystem(std::make_shared<IoSystem>(), 1000);
}

}  // namespace engine
