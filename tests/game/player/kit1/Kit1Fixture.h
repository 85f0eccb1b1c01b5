#pragma once
// A small first-person rig built in code for the character, inventory and input relay tests: a player
// with the character, a stand-in movement, an inventory of stand-in weapons (each with a scope, a magazine
// and a laser), the arms' animator with every layer, state and parameter the character uses, and both
// cameras. Input callbacks are delivered as the input system would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionContext.h"
#include "engine/render/Camera.h"
#include "game/player/kit/Character.h"
#include "game/player/kit/Inventory.h"
#include "game/player/kit/ItemAnimationDataBehaviour.h"
#include "game/player/kit/LaserBehaviour.h"
#include "game/player/kit/LowerData.h"
#include "game/player/kit/MagazineBehaviour.h"
#include "tests/game/player/support/KitStandIns.h"

namespace kit1test {

namespace sk = Vellorin::Skelvane;

using FakeScope = kittest::StandInScope;
using FakeAttachments = kittest::StandInAttachments;
using FakeWeapon = kittest::StandInWeapon;
using FakeMovement = kittest::StandInMovement;

class FakeMagazine : public sk::MagazineBehaviour {
    ENGINE_CLASS(FakeMagazine, sk::MagazineBehaviour)
  public:
    int GetAmmunitionTotal() override { return 30; }
    engine::Sprite* GetSprite() override { return nullptr; }
};

class FakeLaser : public sk::LaserBehaviour {
    ENGINE_CLASS(FakeLaser, sk::LaserBehaviour)
  public:
    bool offWhileAiming = true;
    bool offWhileRunning = false;
    int toggles = 0;
    int hides = 0;
    int reapplies = 0;
    engine::Sprite* GetSprite() override { return nullptr; }
    bool GetTurnOffWhileRunning() override { return offWhileRunning; }
    bool GetTurnOffWhileAiming() override { return offWhileAiming; }
    void Toggle() override { ++toggles; }
    void Reapply() override { ++reapplies; }
    void Hide() override { ++hides; }
};

// Lowering data is present while `lowerData` is set.
class FakeItemData : public sk::ItemAnimationDataBehaviour {
    ENGINE_CLASS(FakeItemData, sk::ItemAnimationDataBehaviour)
  public:
    sk::LowerData* lowerData = nullptr;
    sk::RecoilData* GetCameraRecoilData() override { return nullptr; }
    sk::RecoilData* GetWeaponRecoilData() override { return nullptr; }
    sk::RecoilData* GetRecoilData(sk::MotionType) override { return nullptr; }
    sk::LowerData* GetLowerData() override { return lowerData; }
    sk::LeaningData* GetLeaningData() override { return nullptr; }
    sk::ItemOffsets* GetItemOffsets() override { return nullptr; }
};

struct Rig {
    engine::GameObject* player = nullptr;
    sk::Character* character = nullptr;
    FakeMovement* movement = nullptr;
    sk::Inventory* inventory = nullptr;
    engine::Animator* animator = nullptr;
    engine::Camera* world = nullptr;
    engine::Camera* depth = nullptr;
    engine::GameObject* knife = nullptr;
    std::vector<FakeWeapon*> weapons;
    std::vector<FakeScope*> scopes;
    std::vector<FakeLaser*> lasers;
    std::vector<engine::GameObject*> magazines;
};

class Kit1Test : public ::testing::Test {
  protected:
    void SetUp() override;
    // Destroys the rig before the controller and lowering data it points at.
    void TearDown() override;

    // A player with `weaponCount` weapons. `configure` runs before the player is activated (before the
    // character's creation step), the place to change fields the character reads when it is created.
    // A clean engine for the next row of a table of cases.
    void Reset();

    Rig MakeRig(int weaponCount = 1, const std::function<void(Rig&)>& configure = {});

    static void Step(int frames = 1) { engine::Engine::Steps(frames); }
    // Steps frames until `seconds` of game time have passed.
    static void StepSeconds(float seconds);

    // Delivers one input callback in `phase` with `value`, as the input system does.
    template <class T>
    static void Send(T& target, void (T::*callback)(const engine::InputActionContext*),
                     engine::InputActionPhase phase, engine::Vector2 value = {},
                     engine::InputValueType valueType = engine::InputValueType::Button) {
        const engine::InputAction& action = Action(valueType);
        engine::InputActionContext context;
        context.Set(action, phase, value, 0);
        (target.*callback)(&context);
    }
    // A button press: started then performed.
    template <class T>
    static void Press(T& target, void (T::*callback)(const engine::InputActionContext*)) {
        Send(target, callback, engine::InputActionPhase::Started);
        Send(target, callback, engine::InputActionPhase::Performed);
    }
    template <class T>
    static void Release(T& target, void (T::*callback)(const engine::InputActionContext*)) {
        Send(target, callback, engine::InputActionPhase::Canceled);
    }

    // The state the layer plays or blends into, by name.
    static bool Playing(const engine::Animator& animator, std::string_view layer, std::string_view state);

    std::unique_ptr<engine::RuntimeAnimatorController> controller;
    std::unique_ptr<sk::LowerData> lowerData;

  private:
    static const engine::InputAction& Action(engine::InputValueType valueType);
};

}  // namespace kit1test
