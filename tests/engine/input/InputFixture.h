#pragma once
// Frame-stepping helpers for the input tests: actions made from text, a receiver on a new object, and a
// recorder component whose handler writes each delivered phase as "<frame><S|P|C>", so a test reads
// like the frames it describes ("1S 1P 3C").

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionContext.h"
#include "engine/input/InputActionsReceiver.h"
#include "engine/input/InputEvent.h"

namespace engine::test {

class InputRecorder : public Behaviour {
    ENGINE_CLASS(InputRecorder, Behaviour)

  public:
    std::vector<std::string> log;
    bool withValues = false;

    void OnAction(const InputActionContext* context);
    void OnPlain() { log.push_back("plain"); }
    void TakesInt(int) {}
    std::string Joined() const;
};

class InputTest : public ::testing::Test {
  protected:
    // An asset of one map "Player" with these actions (a JSON list); errors fail the test.
    InputActionAsset* MakeAsset(const std::string& actionsJson);
    // A receiver of `asset` on a new object whose every action is delivered to a recorder beside it.
    InputRecorder* MakeReceiver(InputActionAsset* asset, bool withValues = false);
    // Steps frames 1..frames of the test, queueing each frame's events just before it.
    void Run(int frames, const std::multimap<int, InputEvent>& events);

    std::vector<std::unique_ptr<InputActionAsset>> assets_;
};

}  // namespace engine::test
