#pragma once
// An on/off state that several unrelated parties switch at once. Each party (a "client", any component)
// votes; the state follows from the set of votes, so the last caller never simply wins. Listeners hear only
// real changes, except on the object's first frame, when the state is announced once.
//
// Before its first frame a toggleable reads as off and raises nothing, whatever its clients vote; the
// votes are recorded, and the first-frame step announces the state they produce.
//
// Note: `SetEnabled(bool)` here casts a vote; it hides `engine::Behaviour::SetEnabled`, the component's own
// engine switch, which stays reachable as `Behaviour::SetEnabled`.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class AToggleable : public engine::Behaviour {
    ENGINE_CLASS(AToggleable, engine::Behaviour)

  public:
    // Raised with the new state, then OnToggleableToggled with this object and the state.
    engine::Event<bool> OnToggled;
    engine::Event<AToggleable*, bool> OnToggleableToggled;

    bool IsEnabled() const { return _enabled; }
    bool IsDisabled() const { return !_enabled; }
    // Whether the first-frame step has run (before it the state reads off).
    bool HasStarted() const { return _started; }

    virtual void Toggle(engine::Component* client) = 0;
    virtual void Enable(engine::Component* client) = 0;
    virtual void Disable(engine::Component* client) = 0;

    // Forwarders that vote with the object itself as client.
    void Toggle() { Toggle(this); }
    void Enable() { Enable(this); }
    void Disable() { Disable(this); }
    void SetEnabled(bool isEnabled) { SetEnabled(isEnabled, this); }
    void SetEnabled(bool isEnabled, engine::Component* client) {
        if (isEnabled)
            Enable(client);
        else
            Disable(client);
    }

  protected:
    // Marks the object started and runs FirstFrameStep. Subclasses put first-frame work in FirstFrameStep.
    void Start() final;
    // Computes and announces the state; overrides call the base (or ForceUpdateState) first.
    virtual void FirstFrameStep() { ForceUpdateState(); }
    // Called after both events of every announced state.
    virtual void OnStateChanged(bool /*isEnabledNewState*/) {}
    // The state the current votes call for.
    virtual bool DetermineEnabledState() const = 0;

    // After a vote changed the client set: recomputes and announces only a real change.
    void UpdateState();
    // Recomputes and announces even when unchanged.
    void ForceUpdateState();

  private:
    void Announce();

    bool _enabled = false;
    bool _started = false;
};
