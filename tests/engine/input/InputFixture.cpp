/*
 * Builds action assets from JSON text, wires their actions to a recorder and steps the engine
 * frame by frame, so that a test can compare one string with the phases it expects. MakeAsset
 * comes first and keeps ownership of the asset, MakeReceiver binds each of its actions to the
 * recorder's OnAction, and Run queues events and steps. Each delivered phase is added to the
 * recorder's log, which Joined turns into the string.
 */
#include "tests/engine/input/InputFixture.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine::test {

// Scenes and MakeReceiver look handlers up by these names; a method left out here cannot be bound.
ENGINE_REGISTER(InputRecorder, "InputRecorder") {
    r.Handler("OnAction", &InputRecorder::OnAction);
    r.Handler("OnPlain", &InputRecorder::OnPlain);
    r.Handler("TakesInt", &InputRecorder::TakesInt);
}

void InputRecorder::OnAction(const InputActionContext* context) {
    const char* phase = context->started()     ? "S"
                        : context->performed() ? "P"
                        : context->canceled()  ? "C"
                                               : "?";
    std::string entry = fmt::format("{}{}", Time::frameCount(), phase);
    if (withValues) {
        const Vector2 v = context->ReadValue<Vector2>();
        // Adding 0.0f turns a negative zero into plain zero, which would otherwise print as
        // "-0.00".
        entry += fmt::format("({:.2f},{:.2f})", v.x + 0.0f, v.y + 0.0f);
    }
    log.push_back(entry);
}

std::string InputRecorder::Joined() const {
    std::string s;
    for (const std::string& e : log)
        s += (s.empty() ? "" : " ") + e;
    return s;
}

InputActionAsset* InputTest::MakeAsset(const std::string& actionsJson) {
    ContentErrors errors;
    auto asset =
        InputActionAsset::FromText(R"({"maps": [{"name": "Player", "actions": )" + actionsJson + "}]}",
                                   "test.inputactions.json", errors);
    // Parse errors fail the test here, so callers only need to check for null.
    for (const ContentError& e : errors)
        ADD_FAILURE() << e.ToString();
    if (!asset) return nullptr;
    asset->SetName("test");
    assets_.push_back(std::move(asset));
    return assets_.back().get();
}

InputRecorder* InputTest::MakeReceiver(InputActionAsset* asset, bool withValues) {
    GameObject* go = GameObject::Create("Player");
    // The receiver must not be enabled before its asset and events are set, so the object stays
    // inactive until the end.
    go->SetActive(false);
    auto* recorder = go->AddComponent<InputRecorder>();
    recorder->withValues = withValues;
    auto* receiver = go->AddComponent<InputActionsReceiver>();
    receiver->actions = asset;
    for (const InputActionMapDesc& map : asset->maps())
        for (const InputActionDesc& action : map.actions) {
            InputActionEvent e;
            e.action = map.name + "/" + action.name;
            e.handlers.entries.push_back(
                {recorder, recorder->GetClass().FindHandler("OnAction"), "OnAction"});
            receiver->actionEvents.push_back(std::move(e));
        }
    go->SetActive(true);
    return recorder;
}

void InputTest::Run(int frames, const std::multimap<int, InputEvent>& events) {
    // Frames already stepped are not repeated: at frame 3, Run(5) steps 4 and 5, and Run(3) does
    // nothing.
    for (int frame = int(Time::frameCount()) + 1; frame <= frames; ++frame) {
        auto [begin, end] = events.equal_range(frame);
        for (auto it = begin; it != end; ++it)
            InputSystem::Queue(it->second);
        Engine::Step();
    }
}

}  // namespace engine::test
