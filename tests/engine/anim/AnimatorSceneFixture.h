#pragma once
// A content folder with clips and controllers written per test, scenes added as text, and a few
// components that record what the animation layer calls on them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine::test {

// What the recording components and behaviours saw, in order.
std::vector<std::string>& Calls();
std::string JoinedCalls();

// Receives animation events: logs "label:Handler(argument)".
class EventReceiver : public Behaviour {
    ENGINE_CLASS(EventReceiver, Behaviour)

  public:
    std::string label = "r";
    void OnStep(int n);
    void OnShot(float f);
    void OnNote(std::string s);
    void OnPing();
};

// Logs "enter label #n" / "exit label" and counts updates; n counts this instance's entries.
class StateRecorder : public StateMachineBehaviour {
    ENGINE_CLASS(StateRecorder, StateMachineBehaviour)

  public:
    std::string label = "?";
    int entries = 0;
    int updates = 0;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

class AnimatorSceneTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void WriteFile(const std::string& path, const std::string& text) const;
    // Adds and loads a scene of these objects; content errors fail the test.
    static void LoadScene(const std::string& name, const std::string& objectsJson);
    static GameObject* Object(const std::string& name);
    static Animator* AnimatorOn(const std::string& objectName);
    static Transform* Body(const std::string& objectName);
    // Frames of `seconds` real time each from now on.
    static void SetFrameTime(double seconds);

    std::filesystem::path root_;
};

}  // namespace engine::test
