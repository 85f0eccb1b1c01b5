#pragma once
// Something that finishes in a later frame: a scene load or unload, a web request, an image download.
// Held by std::shared_ptr between the engine and whoever waits; routines can co_await it.

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }

    // Called on the main thread when the operation finishes; at once if it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback) {
        if (done_) {
            callback(*this);
            return;
        }
        callbacks_.push_back(std::move(callback));
    }

protected:
    void SetProgress(float p) { progress_ = p; }
    // Marks the operation done and calls the completion callbacks, in the order they were added.
    // Must be called on the main thread.
    void Complete() {
        if (done_) return;
        done_ = true;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& cb : callbacks) cb(*this);
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
