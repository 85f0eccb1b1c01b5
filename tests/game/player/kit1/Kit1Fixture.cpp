/*
 * Builds the player rig for the tests, steps it through game time and supplies the input actions
 * that callbacks are sent with. SetUp parses the animator controller and creates the lowering
 * data; MakeRig then hands raw pointers to both to the animators and item data it creates. The
 * fixture owns those two assets while the engine holds the objects, so the engine has to be reset
 * before the assets are replaced or freed. The player is assembled inactive, adjusted by the
 * caller, activated and stepped once, so a test receives a character that has already run its
 * first frame.
 */
#include "tests/game/player/kit1/Kit1Fixture.h"

#include <string>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

namespace kit1test {

namespace {

// Every parameter, layer and state the character, the relays and the view step address.
constexpr const char* kArmsController = R"({
  "name": "Arms",
  "parameters": [
    {"name": "Leaning", "type": "bool"}, {"name": "Aim", "type": "bool"},
    {"name": "Crouching", "type": "bool"}, {"name": "Leaning Input", "type": "float"},
    {"name": "Reloading", "type": "bool"}, {"name": "Bolt Action", "type": "bool"},
    {"name": "Running", "type": "bool"}, {"name": "Lowered", "type": "bool"},
    {"name": "Holstered", "type": "bool"}, {"name": "Aiming", "type": "float"},
    {"name": "Movement", "type": "float"}, {"name": "Leaning Forward", "type": "float"},
    {"name": "Aiming Speed Multiplier", "type": "float"}, {"name": "Turning", "type": "float"},
    {"name": "Horizontal", "type": "float"}, {"name": "Vertical", "type": "float"},
    {"name": "Play Rate Locomotion", "type": "float"},
    {"name": "Play Rate Locomotion Forward", "type": "float"},
    {"name": "Play Rate Locomotion Sideways", "type": "float"},
    {"name": "Play Rate Locomotion Backwards", "type": "float"}
  ],
  "layers": [
    {"name": "Base", "states": [{"name": "Idle"}]},
    {"name": "Layer Holster", "states": [{"name": "Idle"}, {"name": "Unholster"}]},
    {"name": "Layer Actions", "states": [{"name": "Idle"}, {"name": "Reload"}, {"name": "Reload Empty"},
                                         {"name": "Reload Open"}, {"name": "Inspect"}]},
    {"name": "Layer Overlay", "states": [{"name": "Idle"}, {"name": "Fire"}, {"name": "Fire Empty"}]},
    {"name": "Layer Actions Arm Left", "states": [{"name": "Idle"}, {"name": "Grenade Throw"},
                                                  {"name": "Knife Attack"}]},
    {"name": "Layer Actions Arm Right", "states": [{"name": "Idle"}, {"name": "Grenade Throw"},
                                                   {"name": "Knife Attack"}]}
  ]
})";

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

}  // namespace

void Kit1Test::SetUp() {
    std::string error;
    // The arms and the weapons all share this one controller, so it has to exist before MakeRig
    // runs. A parse error stops the set-up and is printed with the failure.
    controller = engine::RuntimeAnimatorController::Load(kArmsController, "test/arms.controller.json", error);
    ASSERT_TRUE(controller) << error;
    lowerData = std::make_unique<sk::LowerData>();
}

void Kit1Test::TearDown() {
    engine::ResetEngineForTests();
}

void Kit1Test::Reset() {
    // The order matters: SetUp replaces the controller and the lowering data, which frees the old
    // ones, so the objects pointing at them must be gone first. Any Rig made earlier is left with
    // dangling pointers.
    engine::ResetEngineForTests();
    SetUp();
}

Rig Kit1Test::MakeRig(int weaponCount, const std::function<void(Rig&)>& configure) {
    Rig rig;
    rig.player = engine::GameObject::Create("Player");
    // Keeps the character from being created while its references are still unset; it comes to
    // life only at the activation below.
    rig.player->SetActive(false);

    engine::GameObject* arms = Child(rig.player, "Arms");
    rig.animator = arms->AddComponent<engine::Animator>();
    rig.animator->SetRuntimeAnimatorController(controller.get());
    rig.world = Child(rig.player, "World Camera")->AddComponent<engine::Camera>();
    rig.depth = Child(rig.player, "Depth Camera")->AddComponent<engine::Camera>();
    rig.knife = Child(arms, "Knife");

    engine::GameObject* holder = Child(arms, "Weapons");
    rig.inventory = holder->AddComponent<sk::Inventory>();
    for (int i = 0; i < weaponCount; ++i) {
        engine::GameObject* body = Child(holder, "Weapon " + std::to_string(i));
        auto* weapon = body->AddComponent<FakeWeapon>();
        weapon->controller = controller.get();
        weapon->animator = body->AddComponent<engine::Animator>();
        weapon->animator->SetRuntimeAnimatorController(controller.get());
        auto* data = body->AddComponent<FakeItemData>();
        // All weapons share the same lowering data. A test that needs a weapon without it clears
        // this pointer in `configure`.
        data->lowerData = lowerData.get();
        auto* attachments = body->AddComponent<FakeAttachments>();
        auto* scope = Child(body, "Scope")->AddComponent<FakeScope>();
        engine::GameObject* magazine = Child(body, "Magazine");
        auto* laser = Child(body, "Laser")->AddComponent<FakeLaser>();
        attachments->scope = scope;
        attachments->magazine = magazine->AddComponent<FakeMagazine>();
        attachments->laser = laser;
        weapon->attachments = attachments;
        // The four lists grow together, so the same index in each one belongs to the same weapon.
        // With a `weaponCount` of 0 they stay empty and the inventory has no weapons.
        rig.weapons.push_back(weapon);
        rig.scopes.push_back(scope);
        rig.lasers.push_back(laser);
        rig.magazines.push_back(magazine);
    }

    rig.movement = rig.player->AddComponent<FakeMovement>();
    rig.character = rig.player->AddComponent<sk::Character>();
    rig.character->inventory = rig.inventory;
    rig.character->characterAnimator = rig.animator;
    rig.character->cameraWorld = rig.world;
    rig.character->cameraDepth = rig.depth;
    rig.character->knife = rig.knife;
    // The default argument is an empty function, and calling one of those throws, hence the test.
    // By now all references are set, so the callback may replace any of them.
    if (configure) configure(rig);

    rig.player->SetActive(true);
    Step();  // first frame: grenades, knife and layer indices
    return rig;
}

void Kit1Test::StepSeconds(float seconds) {
    // The end is taken from the current game time, so successive calls add up. A zero or negative
    // duration steps no frame.
    const double end = engine::Time::time() + seconds;
    // The cap on the frame count ends the loop even if game time stands still, for instance when
    // it is paused. At 60 frames a second, 4 seconds needs only about 240 steps.
    for (int i = 0; i < 100000 && engine::Time::time() < end; ++i)
        Step();
}

bool Kit1Test::Playing(const engine::Animator& animator, std::string_view layer, std::string_view state) {
    const int index = animator.GetLayerIndex(layer);
    // The next state counts as well, so a state that is still being blended into is already
    // reported as playing.
    return animator.GetCurrentAnimatorStateInfo(index).IsName(state) ||
           animator.GetNextAnimatorStateInfo(index).IsName(state);
}

const engine::InputAction& Kit1Test::Action(engine::InputValueType valueType) {
    // An action keeps pointers to its descriptions, so they live as long as the actions.
    static const engine::InputActionMapDesc map{"Player", {}};
    static const engine::InputActionDesc buttonDesc{"Button", {}, {}, {}, {}};
    static const engine::InputActionDesc axisDesc{
        "Axis", engine::InputActionType::Value, engine::InputValueType::Axis, {}, {}};
    static const engine::InputActionDesc vectorDesc{
        "Vector", engine::InputActionType::Value, engine::InputValueType::Vector2, {}, {}};
    // Function-local statics are built once, in order, and destroyed in reverse, so the actions go
    // before the map and descriptions they point at.
    static const engine::InputAction button(map, buttonDesc);
    static const engine::InputAction axis(map, axisDesc);
    static const engine::InputAction vector(map, vectorDesc);
    switch (valueType) {
        case engine::InputValueType::Axis:
            return axis;
        case engine::InputValueType::Vector2:
            return vector;
        // Any value type other than the axis and the vector gets the button action, which is also
        // the default type in Send.
        default:
            return button;
    }
}

}  // namespace kit1test

using namespace kit1test;
ENGINE_REGISTER(FakeMagazine, "Kit1Test.FakeMagazine") {}
ENGINE_REGISTER(FakeLaser, "Kit1Test.FakeLaser") {}
ENGINE_REGISTER(FakeItemData, "Kit1Test.FakeItemData") {}
