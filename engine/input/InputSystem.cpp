/*
 * Collects input events in one queue and applies them once per frame, then lets the receivers
 * evaluate. Queue and the loaded script both feed that queue, and ApplyFrame routes each event by
 * type to the touch axes, the control table, the touch keys or the device state. The queue, the
 * script position and the receiver list live in one shared Runtime. InputFrameSystem ties
 * ApplyFrame and ResetAll to the engine's callbacks, and EnsureRegistered adds it on first use.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/ControlPath.h"
#include "engine/input/InputActionsReceiver.h"
#include "engine/input/InputScript.h"
#include "engine/input/detail/ControlTable.h"
#include "engine/input/detail/DeviceState.h"
#include "engine/input/detail/SdlInput.h"
#include "engine/input/touch/TouchControls.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {

// Runs before every other system so all of them, and every component, see this frame's input.
constexpr int kInputSystemOrder = -10000;

// The script is sorted by frame, and the entries before scriptNext have already been queued.
// Keeping applying and receiverSnapshot here lets their storage be reused from frame to frame.
struct Runtime {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> applying;
    std::vector<ScriptedInputEvent> script;
    size_t scriptNext = 0;
    int64_t scriptBaseFrame = 0;
    std::vector<Ref<InputActionsReceiver>> receivers;
    std::vector<Ref<InputActionsReceiver>> receiverSnapshot;
};

// A function-local static is built on the first call, so code running during static initialization
// can use it too.
Runtime& State() {
    static Runtime runtime;
    return runtime;
}

// Script paths were checked at load, but InjectControl queues its path unchecked, so a bad one can
// still arrive here. It is logged and dropped.
void ApplyControl(const InputEvent& e) {
    std::string error;
    auto path = ControlPath::ParseTable(e.name, error);
    if (!path) {
        Debug::LogError("Input control event ignored: {}", error);
        return;
    }
    detail::Controls().Write(detail::Controls().Slot(path->tablePath), e.value);
}

// The order matters: both begin-frame calls come before the events, FinishTouchKeyFrame comes
// after them, and receivers run last so they see the result of the whole batch.
void ApplyFrame() {
    Runtime& s = State();
    detail::ApplyCursorToSdl();
    detail::DeviceState& devices = detail::Devices();
    devices.BeginFrame();
    detail::BeginTouchKeyFrame();

    // A script loaded at frame count 100 gets 101 - 100 = 1 on the next frame. Due events join
    // behind those already queued, so they apply after them.
    const int64_t frame = Time::frameCount() - s.scriptBaseFrame;
    while (s.scriptNext < s.script.size() && s.script[s.scriptNext].frame <= frame)
        s.queue.push_back(s.script[s.scriptNext++].event);

    // Events queued while these apply (none are expected) wait for the next frame.
    s.applying.swap(s.queue);
    for (const InputEvent& e : s.applying) {
        switch (e.type) {
            case InputEvent::Type::Axis:
                TouchControls::SetAxis(e.name, e.value.x);
                break;
            case InputEvent::Type::Control:
                ApplyControl(e);
                break;
            case InputEvent::Type::TouchKey:
                detail::ApplyButtonKey(e.key, e.down);
                break;
            // Any event type without a case of its own goes to the device state.
            default:
                devices.Apply(e);
                break;
        }
    }
    s.applying.clear();
    detail::FinishTouchKeyFrame();

    // Over a snapshot: handlers may enable or disable receivers.
    s.receiverSnapshot.assign(s.receivers.begin(), s.receivers.end());
    const double now = Time::unscaledTime();
    // Each Ref is tested just before its call, because an earlier handler may have destroyed or
    // disabled a later receiver. One added by a handler waits for the next frame. All get the same
    // time.
    for (const Ref<InputActionsReceiver>& r : s.receiverSnapshot)
        if (InputActionsReceiver* receiver = r.get(); receiver && receiver->isActiveAndEnabled())
            receiver->ProcessInput(now);
    s.receiverSnapshot.clear();
}

// Receivers are dropped too, so each has to be added again to be evaluated after a reset.
void ResetAll() {
    Runtime& s = State();
    s.queue.clear();
    s.applying.clear();
    s.script.clear();
    s.scriptNext = 0;
    s.scriptBaseFrame = 0;
    s.receivers.clear();
    s.receiverSnapshot.clear();
    detail::Devices().Reset();
    detail::Controls().Reset();
    detail::ResetTouchControls();
}

class InputFrameSystem final : public EngineSystem {
  public:
    void OnInput() override { ApplyFrame(); }
    void OnReset() override { ResetAll(); }
};

}  // namespace

// The static's initializer runs once, so repeated calls add a single system.
void InputSystem::EnsureRegistered() {
    static const bool registered = [] {
        AddSystem(std::make_shared<InputFrameSystem>(), kInputSystemOrder);
        return true;
    }();
    (void)registered;
}

void InputSystem::Queue(InputEvent event) {
    EnsureRegistered();
    State().queue.push_back(std::move(event));
}

bool InputSystem::LoadScriptText(std::string_view text, const std::string& fileName, ContentErrors& errors) {
    EnsureRegistered();
    const size_t before = errors.size();
    ContentValue root;
    std::string error;
    if (!ParseContent(text, root, error)) {
        errors.push_back({fileName, "", error});
        return false;
    }
    auto events = ParseInputScript(root, fileName, errors);
    // The count is compared because the caller's list may already hold errors: 3 before and 3
    // after means success. Runtime is changed only past this point.
    if (errors.size() != before) return false;
    Runtime& s = State();
    s.script = std::move(events);
    s.scriptNext = 0;
    s.scriptBaseFrame = Time::frameCount();
    return true;
}

bool InputSystem::LoadScript(const std::string& path, ContentErrors& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({path, "", "the input script cannot be opened (does the file exist?)"});
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadScriptText(text.str(), path, errors);
}

bool InputSystem::scriptFinished() {
    const Runtime& s = State();
    return s.scriptNext >= s.script.size();
}

void InputSystem::AddReceiver(InputActionsReceiver* receiver) {
    EnsureRegistered();
    auto& list = State().receivers;
    // Clears out dead references first. A receiver already listed keeps its place and is not
    // evaluated twice per frame.
    std::erase_if(list, [](const Ref<InputActionsReceiver>& r) { return !r; });
    if (std::find(list.begin(), list.end(), Ref<InputActionsReceiver>(receiver)) == list.end())
        list.emplace_back(receiver);
}

// Leaves receiverSnapshot alone, so a handler can remove receivers while ApplyFrame walks it.
void InputSystem::RemoveReceiver(InputActionsReceiver* receiver) {
    auto& list = State().receivers;
    std::erase_if(list, [&](const Ref<InputActionsReceiver>& r) { return !r || r.get() == receiver; });
}

}  // namespace engine
