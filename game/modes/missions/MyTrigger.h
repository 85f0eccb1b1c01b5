#pragma once
// The base of the level script's triggers: a component that watches one condition in the level and raises
// ActivationEvent when it is met. It owns the activation rule (one-shot or repeatable), the one-time
// initialisation (on the first frame, or on the first Enable(true) when disableInitOnStart is set) and the
// switch that activates or deactivates the trigger's object.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace MyMissions {

class MyTrigger : public engine::Behaviour {
    ENGINE_CLASS(MyTrigger, engine::Behaviour)

  public:
    // Content.
    bool IsDisposable = false;        // once used, never again until Reset
    bool disableInitOnStart = false;  // initialise on the first Enable(true), not on the first frame

    bool IsUsed = false;  // set on every activation

    engine::Event<> OnUpdated;  // progress changed
    engine::Event<> ActivationEvent;

    // Activates or deactivates the trigger's object; the first enabling initialises the trigger.
    virtual void Enable(bool enable);
    // Raises ActivationEvent, unless the trigger is disposable and already used.
    void Activate();
    void Reset() { IsUsed = false; }
    bool IsInit() const { return _isInit; }

  protected:
    MyTrigger() = default;

    void Start() override;
    // Subscribes to the watched object or starts the trigger's routine; runs once.
    virtual void Init() {}
    void InvokeOnUpdated() { OnUpdated.Invoke(); }

    // The watched object, or null with an error saying the trigger can never fire.
    template <class T>
    T* Watched(const engine::Ref<T>& ref, const char* field) const {
        if (T* watched = ref.get()) return watched;
        engine::Debug::LogError("{}: {} is missing, so the trigger can never fire", DebugPath(), field);
        return nullptr;
    }

  private:
    void InitOnce();

    bool _isInit = false;
};

}  // namespace MyMissions
