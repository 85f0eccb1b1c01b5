// Input as content: bad scripted input files and bad action assets give errors naming the file, the JSON
// path and the problem; a scene binds actions to handlers by name through the asset loader.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionsReceiver.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::test {
namespace {

// One bad text and the first error it must give. The path has to match exactly, the message only
// has to contain the given words, so messages can be reworded around them.
struct ErrorCase {
    const char* text;
    // Empty when the error concerns the whole document, as with a root that is not an object or
    // text that does not parse.
    const char* path;     // JSON path of the first error
    const char* message;  // part of its message
};

// Printed with failed checks, where the list may be empty and errors[0] could not be read.
std::string FirstError(const ContentErrors& errors) {
    return errors.empty() ? "(no error)" : errors[0].ToString();
}

TEST(InputScriptErrors, NameTheFilePathAndProblem) {
    // The path points as deep as it can. A wrong value or an unknown key is reported at that key,
    // such as events[0].key, while a missing key has no place of its own and is reported at the
    // event that lacks it, events[0]. Frames start at 1, so 0 is refused. A control event may not
    // name a keyboard or mouse control; those have event types of their own.
    const ErrorCase cases[] = {
        {R"({"events": [{"frame": 1, "type": "keyDown", "key": "Spcae"}]})", "events[0].key",
         "'Spcae' is not a key code"},
        {R"({"events": [{"frame": 0, "type": "keyDown", "key": "A"}]})", "events[0].frame", "from 1"},
        {R"({"events": [{"type": "keyDown", "key": "A"}]})", "events[0]", "needs \"frame\""},
        {R"({"events": [{"frame": 1, "type": "jump"}]})", "events[0].type", "unknown event type 'jump'"},
        {R"({"events": [{"frame": 1, "type": "mouseMove", "position": [1]}]})", "events[0].position",
         "[x, y]"},
        {R"({"events": [{"frame": 1, "type": "mouseDown", "button": "side"}]})", "events[0].button",
         "not a mouse button"},
        {R"({"events": [{"frame": 1, "type": "touchBegan", "position": [1, 2]}]})", "events[0]",
         "needs \"finger\""},
        {R"({"events": [{"frame": 1, "type": "control", "path": "<Keyboard>/space", "value": 1}]})",
         "events[0].path", "keyboard or mouse control"},
        {R"({"events": [{"frame": 1, "type": "axis", "name": "H", "value": 1, "extra": 2}]})",
         "events[0].extra", "unknown key"},
        {R"({"events": [{"frame": 1, "type": "screenSize", "size": [0, 10]}]})", "events[0].size",
         "at least 1 x 1"},
        {R"({"event": []})", "event", "unknown key"},
        {R"([1, 2])", "", "expected an object"},
        {R"({"events": [)", "", "line"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        ContentErrors errors;
        EXPECT_FALSE(InputSystem::LoadScriptText(c.text, "demo.input.json", errors));
        // An ASSERT and not an EXPECT, because the checks after it read errors[0].
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].file, "demo.input.json");
        EXPECT_EQ(errors[0].path, c.path) << FirstError(errors);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << FirstError(errors);
    }
}

TEST(InputScriptErrors, AMissingFileIsAnErrorAndABadScriptKeepsThePreviousOne) {
    ContentErrors errors;
    EXPECT_FALSE(InputSystem::LoadScript("/nonexistent/demo.input.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "/nonexistent/demo.input.json");

    errors.clear();
    // This script has to load, since the rejected one below is judged by whether this one still
    // plays.
    ASSERT_TRUE(InputSystem::LoadScriptText(R"({"events": [{"frame": 1, "type": "keyDown", "key": "A"}]})",
                                            "good", errors));
    EXPECT_FALSE(
        InputSystem::LoadScriptText(R"({"events": [{"frame": 1, "type": "keyDown"}]})", "bad", errors));
    // The first step after loading plays script frame 1. The key goes down only if the failed
    // load, whose event lacks its key, left the good script in place.
    Engine::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
}

TEST(InputActionAssetErrors, NameTheFilePathAndProblem) {
    // Binding errors point at the binding's index, and at the key inside it when a composite has
    // an unknown part (bindings[0].upp). Rules that join several keys are reported at the action
    // or the binding: a Value action without a valueType, a 2DVector composite on an action whose
    // valueType is not Vector2, an interaction on a PassThrough action. Of two actions with one
    // name, the second is blamed, actions[1]. The last row puts actions at the root, where they
    // are an unknown key.
    const ErrorCase cases[] = {
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["<Keyboard>/spcae"]}]}]})",
         "maps[0].actions[0].bindings[0]", "the keyboard has no key 'spcae'"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["<Joystick>/x"]}]}]})",
         "maps[0].actions[0].bindings[0]", "unknown device 'Joystick'"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["space"]}]}]})",
         "maps[0].actions[0].bindings[0]", "not a control path"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["<Mouse>/wheel"]}]}]})",
         "maps[0].actions[0].bindings[0]", "the mouse has no control 'wheel'"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Value", "bindings": []}]}]})",
         "maps[0].actions[0]", "needs a \"valueType\""},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Toggle", "bindings": []}]}]})",
         "maps[0].actions[0].type", "one of: Button, Value, PassThrough"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "interaction": {"type": "tap"}, "bindings": []}]}]})",
         "maps[0].actions[0].interaction", "press or hold"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "interaction": {"type": "hold", "duration": -1},
             "bindings": []}]}]})",
         "maps[0].actions[0].interaction.duration", "greater than 0"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "PassThrough", "valueType": "Axis",
             "interaction": {"type": "press"}, "bindings": []}]}]})",
         "maps[0].actions[0].interaction", "takes no interaction"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": [{"composite": "2DVector", "up": "<Keyboard>/w"}]}]}]})",
         "maps[0].actions[0].bindings[0]", "valueType is Vector2"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "type": "Value", "valueType": "Vector2",
             "bindings": [{"composite": "2DVector", "upp": "<Keyboard>/w"}]}]}]})",
         "maps[0].actions[0].bindings[0].upp", "unknown key"},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": []}, {"name": "A", "bindings": []}]}]})",
         "maps[0].actions[1]", "a second action named 'A'"},
        {R"({"maps": [{"actions": []}]})", "maps[0]", "needs a \"name\""},
        {R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["<Keyboard>/w/x"]}]}]})",
         "maps[0].actions[0].bindings[0]", "a key has no /x or /y"},
        {R"({"actions": []})", "actions", "unknown key"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        ContentErrors errors;
        EXPECT_EQ(InputActionAsset::FromText(c.text, "input/P.inputactions.json", errors), nullptr);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].file, "input/P.inputactions.json");
        EXPECT_EQ(errors[0].path, c.path) << FirstError(errors);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << FirstError(errors);
    }
}

// A content folder written per test, loaded as the game loads its content.
class InputContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time in separate
        // processes out of each other's folders.
        root_ = std::filesystem::temp_directory_path() /
                ("input-content-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        Write("input/Player.inputactions.json", R"({"maps": [{"name": "Player", "actions": [
            {"name": "Fire", "bindings": ["<Keyboard>/space"]},
            {"name": "Jump", "bindings": ["<Keyboard>/j"]}]}]})");
    }
    void TearDown() override {
        // With an error code, remove_all reports a failure there and does not throw out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root_ / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on file before a
        // load reads it. Opening truncates, so writing a path again replaces its content.
        std::ofstream(root_ / path) << text;
    }
    // Handler and asset are pasted in unescaped and must not contain quotes or backslashes. The
    // order of the components matters: the recorder is components[0] and the receiver
    // components[1], which the expected error paths rely on. Fire is bound by its bare name to the
    // recorder component, Jump by its qualified name to the object that holds it, so both ways of
    // naming and of targeting are covered.
    static std::string Scene(const std::string& handler,
                             const std::string& asset = "input/Player.inputactions.json") {
        return R"({"name": "S", "objects": [{"id": "p", "name": "Player", "components": [
            {"type": "InputRecorder", "id": "rec"},
            {"type": "InputActionsReceiver", "actions": {"asset": ")" +
               asset + R"("}, "actionEvents": [
                {"action": "Fire", "handlers": [{"target": {"ref": "rec"}, "handler": ")" +
               handler + R"("}]},
                {"action": "Player/Jump", "handlers": [{"target": {"ref": "p"}, "handler": "OnPlain"}]}]}]}]})";
    }

    std::filesystem::path root_;
};

TEST_F(InputContentTest, ASceneBindsActionsToHandlersByName) {
    Write("scenes/S.scene.json", Scene("OnAction"));
    ContentErrors errors;
    ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), errors)) << FirstError(errors);
    auto op = SceneManager::LoadSceneAsync("S");
    // Bounded, so that a load that never finishes fails the check below and does not hang the
    // test.
    for (int i = 0; i < 3 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone());
    auto* recorder = FindFirstObjectByType<InputRecorder>();
    ASSERT_NE(recorder, nullptr);
    // Pressed only now that the scene is up, because a button already held when its receiver is
    // enabled does not fire.
    InputSystem::InjectKey(KeyCode::Space, true);
    InputSystem::InjectKey(KeyCode::J, true);
    Engine::Step();
    const std::string frame = std::to_string(Time::frameCount());
    // Both actions start and perform in this step. In frame 4, say, Fire would log "4S 4P" and
    // Jump "plain plain", since OnPlain takes no context and is called once for each phase.
    EXPECT_EQ(recorder->Joined(), frame + "S " + frame + "P plain plain");
}

TEST_F(InputContentTest, AHandlerThatDoesNotExistOrTakesTheWrongArgumentIsAContentError) {
    // The first name is not registered at all; the second is, but its method takes an int and not
    // an action context. Both must fail while loading, before a step is run.
    for (const char* handler : {"OnActoin", "TakesInt"}) {
        SCOPED_TRACE(handler);
        Write("scenes/S.scene.json", Scene(handler));
        // A new list for each handler, so that errors[0] cannot be left over from the one before.
        ContentErrors errors;
        EXPECT_FALSE(ContentDatabase::LoadDirectory(root_.string(), errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors[0].file, "scenes/S.scene.json");
        EXPECT_EQ(errors[0].path, "objects[0].components[1].actionEvents[0].handlers[0].target")
            << FirstError(errors);
        EXPECT_NE(errors[0].message.find(std::string("handler '") + handler + "'"), std::string::npos)
            << FirstError(errors);
    }
}

TEST_F(InputContentTest, ABadActionsFileIsAContentErrorNamingItsProblem) {
    Write("input/Bad.inputactions.json",
          R"({"maps": [{"name": "P", "actions": [{"name": "A", "bindings": ["<Keyboard>/spcae"]}]}]})");
    Write("scenes/S.scene.json", Scene("OnAction", "input/Bad.inputactions.json"));
    ContentErrors errors;
    EXPECT_FALSE(ContentDatabase::LoadDirectory(root_.string(), errors));
    ASSERT_FALSE(errors.empty());
    // The error is placed where the scene refers to the asset, and the asset's own file, inner
    // path and problem are carried in the message. One error thus leads from the scene to the
    // misspelled key.
    EXPECT_EQ(errors[0].path, "objects[0].components[1].actions") << FirstError(errors);
    EXPECT_NE(errors[0].message.find("input/Bad.inputactions.json"), std::string::npos) << FirstError(errors);
    EXPECT_NE(
        errors[0].message.find("maps[0].actions[0].bindings[0]: '<Keyboard>/spcae': the keyboard has no key"),
        std::string::npos)
        << FirstError(errors);
}

}  // namespace
}  // namespace engine::test
