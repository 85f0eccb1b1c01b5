#pragma once
// One asynchronous step of the cloud service stack (connection test, start-up, sign-in). It finishes
// on the main thread in a later frame; routines co_await it.

#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine::sdk {

class CloudTask : public AsyncOperation {
  public:
    bool succeeded() const { return succeeded_; }
    // Why it failed; empty on success.
    const std::string& error() const { return error_; }

    void Finish(bool succeeded, std::string error = {}) {
        succeeded_ = succeeded;
        error_ = std::move(error);
        Complete();
    }

  private:
    bool succeeded_ = false;
    std::string error_;
};

}  // namespace engine::sdk
