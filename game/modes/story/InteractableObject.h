#pragma once
// Something in a story level the player can point at and use: a door, a switch, an item. It puts its object
// on the "Interactable" layer, which the player's interaction ray looks for; that ray offers it only while
// `interactable` is set, and Interact raises InteractionEvent for the level's triggers.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/story/InteractableObjectInfo.h"

class InteractableObject : public engine::Behaviour {
    ENGINE_CLASS(InteractableObject, engine::Behaviour)

  public:
    static constexpr const char* kLayerName = "Interactable";

    // Content.
    engine::Ref<InteractableObjectInfo> objectData;
    bool interactable = true;

    engine::Event<> InteractionEvent;

    InteractableObjectInfo* ObjectData() const { return objectData.get(); }
    bool Interactable() const { return interactable; }

    // Raises InteractionEvent whether or not the object is currently offered.
    virtual void Interact();
    void Activate() { interactable = true; }
    void Deactivate() { interactable = false; }

  protected:
    void Awake() override;
};
