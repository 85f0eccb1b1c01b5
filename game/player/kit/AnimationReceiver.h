#pragma once
// Receives the magazine-drop animation event of the showcase character and passes it on.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/player/kit/CharacterDemonstration.h"

namespace Vellorin::Skelvane {

class AnimationReceiver : public engine::Behaviour {
    ENGINE_CLASS(AnimationReceiver, engine::Behaviour)

  public:
    // Animation event: 0 drops the magazine, anything else brings it back.
    void OnDropMagazine(int drop);

  protected:
    void Awake() override;

  private:
    engine::Ref<CharacterDemonstration> characterDemonstration;
};

}  // namespace Vellorin::Skelvane
