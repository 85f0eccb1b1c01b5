// The shared tween manager and the engine system that steps it in the frame's tween phase.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {

// Shakes start from the same seed after every reset, so runs and tests repeat.
constexpr uint64_t kShakeSeed = 0x7EE45EEDull;

class TweenSystem final : public EngineSystem {
  public:
    TweenSystem() { manager.SetRandomSeed(kShakeSeed); }
    void OnTweens() override { manager.Update(Time::deltaTime(), Time::unscaledDeltaTime()); }
    void OnReset() override {
        manager.Clear();
        manager.SetRandomSeed(kShakeSeed);
    }

    TweenManager manager{1024};
};

bool ObjectAlive(uint64_t id) {
    return detail::SlotGeneration(static_cast<uint32_t>(id)) == static_cast<uint32_t>(id >> 32);
}

}  // namespace

TweenManager& SharedTweens() {
    static const std::shared_ptr<TweenSystem> system = [] {
        auto s = std::make_shared<TweenSystem>();
        AddSystem(s, 0);
        return s;
    }();
    return system->manager;
}

TweenTarget TweenTargetOf(const Object* object) {
    if (!object) return TweenTarget{};
    // The instance id holds the slot (low half) and generation (high half) a Ref checks.
    return TweenTarget{object->GetInstanceID(), &ObjectAlive};
}

int KillTweens(const Object* object, bool complete) {
    if (!object) return 0;
    return SharedTweens().KillTarget(object->GetInstanceID(), complete);
}

Sequence TweenSequence() {
    return SharedTweens().CreateSequence();
}

Tween TweenDelayedCall(float delay, std::function<void()> callback, const Object* owner) {
    Tween t = SharedTweens().DelayedCall(delay, std::move(callback));
    if (owner) t.SetTarget(TweenTargetOf(owner));
    return t;
}

namespace tween_detail {

void ReportSetterFailure(const std::exception* e) {
    Debug::LogError("A tween failed to set its value: {}", e ? e->what() : "unknown exception");
}

void ReportMissingTarget() {
    Debug::LogWarning("A tween was asked to animate a missing object; it does nothing");
}

}  // namespace tween_detail

}  // namespace engine
