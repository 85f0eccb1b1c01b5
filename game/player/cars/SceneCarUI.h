#pragma once
// The car buttons of the HUD: "sit in the nearest car" while a car is in reach (with an ad mark when that
// car shows an ad first), "get out" while the driven car has a free exit spot, and the blocks for driving
// and walking. It waits until the scene's CarDetector and SceneCarController exist, then redraws only on
// their events; until the first event it leaves the HUD as the content made it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/ui/SimpleBlockUI.h"

class CarDetector;
class SceneCarController;

class SceneCarUI : public engine::Behaviour {
    ENGINE_CLASS(SceneCarUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<SimpleBlockUI> carActiveBlock;
    engine::Ref<SimpleBlockUI> carNotActiveBlock;
    engine::Ref<engine::Button> sitInNearestCarButton;
    engine::Ref<engine::Button> getOutOfCarButton;
    engine::Ref<engine::GameObject> adRequiredIndicator;

    bool IsInitialized() const { return _initialized; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Initialize();
    void UpdateUI();
    void UpdateGetOutButton();
    void HandleSitClicked();
    void HandleGetOutClicked();

    bool _initialized = false;
    engine::Ref<CarDetector> _detector;
    engine::Ref<SceneCarController> _controller;
};
