#pragma once
// A tutorial look-at task: once the player centres the wanted object, the view freezes (the aim ray and
// the character's looking stop) and onFreeze tells the level. Disabling the component lets the player look
// again.

#include "engine/core/Behaviour.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/player/input/AimRaycast.h"
#include "game/player/kit/Character.h"

class TutorialLookAtAndFreeze : public engine::Behaviour {
    ENGINE_CLASS(TutorialLookAtAndFreeze, engine::Behaviour)

  public:
    // Content.
    engine::Ref<MyCustomInput::AimRaycast> aimRaycast;
    engine::Ref<engine::GameObject> lookAtObject;
    engine::Ref<Vellorin::Skelvane::Character> character;
    engine::EventList<> onFreeze;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnObjectFound();
};
