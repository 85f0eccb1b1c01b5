#pragma once
// What the magic wand can grab, drag, scale and remove. Props use this class as it is; NPC kinds and
// the siege base derive from it to switch their own behaviour while held. Every object the wand spawns
// carries one.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BodyDesc.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RendererComponent.h"

class WandMe : public engine::Behaviour {
    ENGINE_CLASS(WandMe, engine::Behaviour)

  public:
    // True when grabbed, false when released.
    engine::Event<bool> GrabEvent;
    // Raised with the object when it is destroyed, whatever destroys it.
    engine::Event<WandMe*> RemoveEvent;
    engine::Event<> ScaleEvent;

    // Content.
    bool disableForWandDetection = false;
    bool disableAnyMovement = false;
    bool disableRotationFreezeChanges = false;
    bool disableRigidbodyChanges = false;

    bool GetDisableForWandDetection() const { return disableForWandDetection; }
    bool GetDisableAnyMovement() const { return disableAnyMovement; }
    engine::Transform* Trns();
    engine::Rigidbody* Rigidbody();

    virtual void Remove();
    virtual void OnGrab();
    virtual void OnRelease();
    // Grows (or shrinks, for a negative value) the object by the factor 1 + scaleMulti on every axis.
    virtual void DoScale(float scaleMulti);
    // The renderers of the object and its children, collected on first request.
    virtual const std::vector<engine::Ref<engine::RendererComponent>>& GetRenderers();

    void SetActiveForWandDetection(bool value) { disableForWandDetection = !value; }

  protected:
    void OnDestroy() override;
    void InvokeGrabEvent(bool grabbed) { GrabEvent.Invoke(grabbed); }

  private:
    engine::Ref<engine::Transform> _trns;
    engine::Ref<engine::Rigidbody> _rig;
    engine::RigidbodyInterpolation _interpolationSettings = engine::RigidbodyInterpolation::None;
    std::vector<engine::Ref<engine::RendererComponent>> _renderers;
    bool _renderersCollected = false;
};
