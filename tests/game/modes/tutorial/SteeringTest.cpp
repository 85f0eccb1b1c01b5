// The tutorial's steering of the sandbox HUD: the pointer and its hints, the spawn-menu buttons the hints
// block, the HUD's control switches and their mediator, the task lines, the one-clickable-button rule and
// the small level helpers (spawn counter, spawn filter, look and freeze).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/core/ui/UIManager.h"
#include "game/modes/sandbox/SpawnMeInfo.h"
#include "game/modes/tutorial/AllowSpawnIfSelectedRightAgent.h"
#include "game/modes/tutorial/SandboxGamePanelParts.h"
#include "game/modes/tutorial/SandboxGamePanelPartsMediator.h"
#include "game/modes/tutorial/SandboxTutorialMethods.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"
#include "game/modes/tutorial/SandboxTutorialPanelMediator.h"
#include "game/modes/tutorial/SpawnCountTutorialHazmatguys.h"
#include "game/modes/tutorial/TutorialButtonsController.h"
#include "game/modes/tutorial/TutorialButtonsControllerMediator.h"
#include "game/modes/tutorial/TutorialLookAtAndFreeze.h"
#include "game/modes/tutorial/TutorialStepDataRenderer.h"
#include "game/modes/tutorial/UiElementFollower.h"
#include "game/player/input/AimRaycast.h"
#include "game/player/kit/Character.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/MagicWandController.h"

using engine::GameObject;
using engine::LogLevel;

namespace {

// Without a parent the object stays at the root, which the button tests use for a button outside
// the searched transforms. The component is returned; its object is reached through gameObject().
engine::Button* NewButton(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<engine::Button>();
}

// The same as NewButton but without a component, for controls and hints that are only switched on
// and off as objects.
GameObject* NewObject(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object;
}

// The HUD's controls and the overlay panel with its pointer, hints and spawn-menu buttons, registered
// with a panel manager.
class Steering : public ::testing::Test {
  protected:
    // The order matters: the HUD parts and the overlay are fully wired, then the panel manager is
    // added above the overlay, and only then does one step run the first-frame work with all
    // references in place.
    void SetUp() override {
        GameObject* hud = NewObject("Hud");
        parts = hud->AddComponent<SandboxGamePanelParts>();
        parts->fireButton = NewObject("Fire", hud);
        parts->addButton = NewObject("Add", hud);
        parts->manipulateButton = NewObject("Grab", hud);
        parts->spawnMenuButton = NewButton("SpawnMenu", hud);
        parts->spawnMenuAlliesButton = NewButton("AlliesTab", hud);
        parts->tutorial4SpawnAgentButton = NewButton("Agent4", hud);
        parts->tutorial5SpawnAgentButton = NewButton("Agent5", hud);
        parts->spawnMenuCloseButton = NewButton("Close", hud);

        GameObject* ui = NewObject("UI");
        GameObject* overlay = NewObject("Overlay", ui);
        panel = overlay->AddComponent<SandboxTutorialPanel>();
        pointer = NewObject("Pointer", overlay);
        // The follower sits on the overlay and moves a separate pointer object, so hiding the
        // pointer does not switch off the component that has to show it again.
        follower = overlay->AddComponent<UiElementFollower>();
        follower->moveTarget = pointer;
        panel->elementFollower = follower;
        // The order of these names is relied on twice: by the assignments below, which use fixed
        // positions, and by the letters in State(). A hint added in the middle would shift both.
        for (const char* name : {"Movement", "Aim", "SpawnMenuHint", "ShootHint", "SpawnHint"}) {
            hints.push_back(NewObject(name, overlay));
            hints.back()->SetActive(false);
        }
        panel->movementAnimation = hints[0];
        panel->aimAnimation = hints[1];
        panel->spawnMenuAnimation = hints[2];
        panel->shootAnimation = hints[3];
        panel->spawnAnimation = hints[4];
        for (const char* name : {"Store1", "Store2"})
            panel->notUseStoreButtons.emplace_back(NewButton(name, overlay));
        panel->agentTutorialButton = NewButton("AgentEntry", overlay);
        panel->bigAgentTutorialButton = NewButton("BigAgentEntry", overlay);
        panel->applySelectAgentButton = NewButton("Apply", overlay);
        ui->AddComponent<UIManager>();
        engine::Engine::Step();
    }

    // Null means the pointer has nowhere to go, which is the expected state once the hint that set
    // it is switched off.
    GameObject* Destination() const { return follower->CurrentDestination(); }
    // Which of the hint objects and blockable buttons are on, as letters: hints M A S T P, buttons 1 2 a b p.
    std::string State() const {
        // The text has five hint places, a space and five button places, with a dash for whatever
        // is off. "--S-- 12abp" means that only the spawn-menu hint shows and no button is
        // blocked; "----- --ab-" means no hint, with both store buttons and Apply blocked.
        std::string s;
        const char* hintNames = "MASTP";
        for (size_t i = 0; i < hints.size(); ++i)
            s += hints[i]->activeSelf() ? hintNames[i] : '-';
        s += ' ';
        // Blocking is read from the enabled flag of the button component, not from the object
        // being active or the button being interactable, which the one-clickable-button tests use
        // instead.
        auto on = [](const engine::Ref<engine::Button>& b) { return b->enabled(); };
        s += on(panel->notUseStoreButtons[0]) ? '1' : '-';
        s += on(panel->notUseStoreButtons[1]) ? '2' : '-';
        s += on(panel->agentTutorialButton) ? 'a' : '-';
        s += on(panel->bigAgentTutorialButton) ? 'b' : '-';
        s += on(panel->applySelectAgentButton) ? 'p' : '-';
        return s;
    }

    SandboxGamePanelParts* parts = nullptr;
    SandboxTutorialPanel* panel = nullptr;
    UiElementFollower* follower = nullptr;
    GameObject* pointer = nullptr;
    std::vector<GameObject*> hints;
};

// Two hints are on while the pointer can follow one destination, and the latest wins. Switching
// off the shoot hint must compare the destination with the fire button first; clearing it blindly
// would take the pointer away from the spawn-menu button.
TEST_F(Steering, SwitchingAHintOffOnlyDropsThePointerWhenItPointsThere) {
    panel->SetActiveShootAnimation(true);
    EXPECT_EQ(Destination(), parts->GetFireButton());
    panel->SetActiveSelectSpawnMenuAnimation(true);
    EXPECT_EQ(Destination(), parts->GetSpawnMenuButton()->gameObject());
    panel->SetActiveShootAnimation(false);
    EXPECT_EQ(Destination(), parts->GetSpawnMenuButton()->gameObject());
    EXPECT_EQ(State(), "--S-- 12abp") << "the shoot hint went off, the spawn-menu hint stays";
    panel->SetActiveSelectSpawnMenuAnimation(false);
    EXPECT_EQ(Destination(), nullptr);
}

TEST_F(Steering, PointerFollowsItsDestinationUnlessItIsInactive) {
    // The first three fields are the input and the last two the expected result. Showing and
    // moving are separate decisions, so each has its own flag for an inactive destination.
    struct Case {
        bool destinationActive, showIfDisabled, moveIfDisabled;
        bool pointerShown, pointerMoved;
    };
    // With an active destination the pointer is shown and moved. With an inactive one each flag
    // allows its own half: row three shows the pointer where it was, row four moves it while
    // hidden. Visibility flips from each row to the next, so a state left over from the row before
    // cannot pass.
    const Case cases[] = {
        {true, false, false, true, true},
        {false, false, false, false, false},
        {false, true, false, true, false},
        {false, false, true, false, true},
    };
    for (const Case& c : cases) {
        GameObject* target = NewObject("Target");
        target->transform()->SetPosition({5, 6, 0});
        target->SetActive(c.destinationActive);
        // Every row starts again from 0 because an earlier row may have left the pointer at 5; x
        // equal to 5 then proves a move in this row.
        pointer->transform()->SetPosition({0, 0, 0});
        follower->SetDestination(target);
        follower->showIfDestinationDisabled = c.showIfDisabled;
        follower->moveIfDestinationDisabled = c.moveIfDisabled;
        // The follower applies the destination and the flags during a step, so they are all set
        // before it runs.
        engine::Engine::Step();
        EXPECT_EQ(pointer->activeSelf(), c.pointerShown) << c.destinationActive << c.showIfDisabled;
        EXPECT_EQ(pointer->transform()->position().x == 5, c.pointerMoved)
            << c.destinationActive << c.moveIfDisabled;
        engine::DestroyImmediate(target);
    }
    engine::Engine::Step();
    EXPECT_FALSE(pointer->activeSelf()) << "a destroyed destination hides the pointer";
}

// A level may choose a destination before the follower has had its first frame. The start value
// must fill in only when nothing was chosen, or it would overwrite that choice; the second
// follower shows that it does apply otherwise.
TEST_F(Steering, ADestinationChosenBeforeTheFirstFrameIsKept) {
    GameObject* start = NewObject("StartHere");
    GameObject* chosen = NewObject("Chosen");
    auto* fresh = NewObject("Fresh")->AddComponent<UiElementFollower>();
    fresh->destinationOnStart = start;
    fresh->SetDestination(chosen);
    engine::Engine::Step();
    EXPECT_EQ(fresh->CurrentDestination(), chosen);

    auto* plain = NewObject("Plain")->AddComponent<UiElementFollower>();
    plain->destinationOnStart = start;
    engine::Engine::Step();
    EXPECT_EQ(plain->CurrentDestination(), start);
}

TEST_F(Steering, SpawnMenuHintsBlockAndReleaseTheMenuButtons) {
    panel->SetActiveSpawnMenuSelectAlliesTabAnimation(false);
    EXPECT_EQ(State(), "----- 12abp") << "switching the allies hint off blocks nothing";
    // Pointing at the allies tab blocks both store buttons and Apply but leaves the two agent
    // entries enabled, and no hint object is switched on for it.
    panel->SetActiveSpawnMenuSelectAlliesTabAnimation(true);
    EXPECT_EQ(State(), "----- --ab-");
    EXPECT_EQ(Destination(), parts->GetSpawnMenuAlliesButton()->gameObject());

    // Both agent entries are switched off by hand so that the next call can show which of them it
    // releases.
    panel->agentTutorialButton->Behaviour::SetEnabled(false);
    panel->bigAgentTutorialButton->Behaviour::SetEnabled(false);
    // Even with false this call enables the big agent entry, while the ordinary entry stays off; a
    // change that makes both follow the flag would alter this result.
    panel->SetActiveSpawnMenuSelectAgentAnimation(false);
    EXPECT_EQ(State(), "----- ---b-") << "the big agent entry is released whatever the flag";
    panel->SetActiveTutorial5SpawnAgentAnimation(true);
    EXPECT_EQ(Destination(), parts->GetTutorial5SpawnAgentButton()->gameObject());
    panel->SetCloseSpawnMenuAnimation(true);
    // After these two calls the agent entries and Apply are enabled again, while the store buttons
    // stay blocked until the spawn hint releases them.
    EXPECT_EQ(State(), "----- --abp");
    EXPECT_EQ(Destination(), parts->GetSpawnMenuCloseButton()->gameObject());
    // The last stage shows its own hint, releases the store buttons and sends the pointer out of
    // the menu to the HUD's add button.
    panel->SetSpawnAgentAnimation(true);
    EXPECT_EQ(State(), "----P 12abp");
    EXPECT_EQ(Destination(), parts->GetAddButton());
}

TEST_F(Steering, DeactivatingAllHelpersClearsEveryHintAndBlock) {
    panel->SetActiveMovementAnimation(true);
    panel->SetActiveAimAnimation(true);
    panel->SetActiveShootAnimation(true);
    panel->SetActiveSelectSpawnMenuAnimation(true);
    panel->SetSpawnAgentAnimation(true);
    // This call comes last on purpose: the spawn hint above releases the store buttons and would
    // undo the block if it ran afterwards. The assert then confirms that there is something of
    // every kind to clear.
    panel->SetActiveSpawnMenuSelectAlliesTabAnimation(true);
    ASSERT_EQ(State(), "MASTP --ab-");
    panel->DeactivateAllHelpers();
    EXPECT_EQ(State(), "----- 12abp");
    EXPECT_EQ(Destination(), nullptr);

    // Without the HUD only the overlay's own hints and pointer are reset, quietly.
    panel->SetActiveMovementAnimation(true);
    // The destination is one of the overlay's own hints and not a HUD control, so it outlives the
    // HUD and the reset itself has to clear it.
    follower->SetDestination(hints[0]);
    engine::DestroyImmediate(parts->gameObject());
    engine::LogCapture logs;
    panel->DeactivateAllHelpers();
    EXPECT_FALSE(hints[0]->activeSelf());
    EXPECT_EQ(Destination(), nullptr);
    EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
}

// The mediator sits on an unrelated level object and is given no reference to the panel, so both
// calls have to find the registered overlay. Its fifth-tutorial call leads to the same button as
// the panel's SetActiveTutorial5SpawnAgentAnimation.
TEST_F(Steering, PanelMediatorReachesTheRegisteredOverlay) {
    auto* mediator = NewObject("Level")->AddComponent<SandboxTutorialPanelMediator>();
    mediator->SetActiveMovementAnimation(true);
    mediator->SetActiveTutorial5SelectAgentAnimation(true);
    EXPECT_TRUE(hints[0]->activeSelf());
    EXPECT_EQ(Destination(), parts->GetTutorial5SpawnAgentButton()->gameObject());
}

TEST_F(Steering, HudSwitchesAndTheDefaultLayout) {
    GameObject* hud = parts->gameObject();
    auto block = [&](const char* name) { return NewObject(name, hud)->AddComponent<SimpleBlockUI>(); };
    parts->_weaponControlsBlock = block("Weapons");
    parts->_toolControlsBlock = block("Tools");
    for (const char* name : {"Jump1", "Jump2"})
        parts->jumpButtons.emplace_back(NewObject(name, hud));
    auto* mediator = NewObject("Level")->AddComponent<SandboxGamePanelPartsMediator>();

    // The controls are switched through the mediator, while the checks read the parts directly, so
    // they show that the calls reached this HUD.
    mediator->SetActiveToolControlsBlock(false);
    mediator->SetActiveJumpButtons(false);
    mediator->SetActiveSpawnMenuButton(false);
    mediator->SetActiveFireButton(false);
    EXPECT_FALSE(parts->_toolControlsBlock->IsShown());
    EXPECT_FALSE(parts->GetJumpButtons()[1]->activeSelf());
    EXPECT_FALSE(parts->GetSpawnMenuButton()->gameObject()->activeSelf());

    // The default layout is not simply everything on: the weapon block ends hidden, while the tool
    // block, the jump buttons and the other controls are shown again.
    parts->RestoreDefaultButtonsLayout();
    EXPECT_FALSE(parts->_weaponControlsBlock->IsShown());
    EXPECT_TRUE(parts->_toolControlsBlock->IsShown());
    for (GameObject* control : {parts->GetFireButton(), parts->GetAddButton(), parts->GetManipulateButton(),
                                parts->GetSpawnMenuButton()->gameObject(), parts->GetJumpButtons()[0].get(),
                                parts->GetJumpButtons()[1].get()})
        EXPECT_TRUE(control->activeSelf()) << control->name();

    // A level's mediator can outlive the HUD. Calling it then must end in a warning and not in a
    // use of the destroyed parts.
    engine::DestroyImmediate(hud);
    engine::LogCapture logs;
    mediator->SetActiveFireButton(false);
    EXPECT_TRUE(logs.Has(LogLevel::Warning, "SandboxGamePanelParts object does not exists!"));
}

// "first" and "second" take places one and two. Removing A frees place one, which "third" takes,
// so the newest line prints above the older one.
TEST(TaskLines, NewLinesTakeTheMostRecentlyFreedPlace) {
    auto* renderer = GameObject::Create("Tasks")->AddComponent<TutorialStepDataRenderer>();
    renderer->text = renderer->gameObject()->AddComponent<engine::Text>();
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    engine::LogCapture logs;
    renderer->AddDataForClient("first", a);
    renderer->AddDataForClient("second", b);
    EXPECT_TRUE(logs.Has(LogLevel::Info, "Added B | second"));
    renderer->RemoveDataForClient(a);
    renderer->AddDataForClient("third", c);
    EXPECT_EQ(renderer->text->text(), "third\nsecond\n");

    // A has no line any more, so updating it must add nothing; "never" is missing from the text
    // checked below.
    renderer->UpdateDataForClient("never", a);
    // Adding for an owner that already has a line replaces its text in place, so a repeated Add
    // works like an update and does not produce a second line for B.
    renderer->AddDataForClient("second, 2/5", b);
    renderer->UpdateDataForClient("third, 1/5", c);
    EXPECT_EQ(renderer->text->text(), "third, 1/5\nsecond, 2/5\n") << "replaced lines keep their places";

    // A level left mid-task destroys its lines' owners; their lines go at the next change.
    engine::DestroyImmediate(c);
    renderer->AddDataForClient("next level", a);
    // The line of the destroyed C is gone although nobody removed it, and the new line comes after
    // B's, not in the place C's line had.
    EXPECT_EQ(renderer->text->text(), "second, 2/5\nnext level\n");
}

class Buttons : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Root");
        GameObject* inner = NewObject("Inner", root);
        x = NewButton("X", root);
        y = NewButton("Y", inner);
        // The button is inactive so that a search which looks only at active objects would miss it
        // and give a wrong count.
        y->gameObject()->SetActive(false);
        // This button is under neither searched transform. It stands for a target that the
        // controller must handle although its list does not contain it.
        outside = NewButton("Outside");
        controller = GameObject::Create("Controller")->AddComponent<TutorialButtonsController>();
        // The inner transform is searched twice: once on its own, once under the root.
        controller->transformsToSearchForButtons = {root->transform(), inner->transform()};
    }
    TutorialButtonsController* controller = nullptr;
    engine::Button* x = nullptr;
    engine::Button* y = nullptr;
    engine::Button* outside = nullptr;
};

// The list holds X and Y from the root search and Y again from the inner one, three entries in
// all. Excluding Y twice stores it once, and the next refresh takes out one entry per exclusion,
// which leaves X and one Y.
TEST_F(Buttons, RefreshFindsInactiveButtonsAndExcludesEachOnce) {
    controller->RefreshButtonsList();
    EXPECT_EQ(controller->Buttons().size(), 3u);
    controller->ExcludeButton(y);
    controller->ExcludeButton(y);
    EXPECT_EQ(controller->excludeButtons.size(), 1u);
    EXPECT_EQ(controller->Buttons().size(), 3u) << "the exclude list waits for the next refresh";
    controller->RefreshButtonsList();
    ASSERT_EQ(controller->Buttons().size(), 2u);
    EXPECT_EQ(controller->Buttons()[1].get(), y) << "listed twice, excluded once";
    // Clearing the exclusions is followed by a refresh because the button list is built there;
    // both copies of Y then return.
    controller->ClearExcludeList();
    controller->RefreshButtonsList();
    EXPECT_EQ(controller->Buttons().size(), 3u);
}

TEST_F(Buttons, OnlyTheTargetStaysClickable) {
    controller->RefreshButtonsList();
    // Switched off first, so that finding it interactable later proves that the call turns its
    // target on even when the target is not in the list.
    outside->SetInteractable(false);
    auto* mediator = GameObject::Create("Level")->AddComponent<TutorialButtonsControllerMediator>();
    mediator->MakeOnlyThisButtonClickable(outside);
    EXPECT_TRUE(outside->interactable());
    EXPECT_FALSE(x->interactable());
    // Y sits on an inactive object and is still switched; otherwise it would be clickable as soon
    // as its object was shown.
    EXPECT_FALSE(y->interactable());
    // Moving to a new target has to turn X back on, since the call before had switched it off.
    mediator->MakeOnlyThisButtonClickable(x);
    EXPECT_TRUE(x->interactable());
    EXPECT_FALSE(y->interactable());
    mediator->MakeAllInteractable();
    EXPECT_TRUE(y->interactable());
}

TEST_F(Buttons, OnlyTheAlliesTabAfterARefreshOnTheFirstFrame) {
    controller->refreshButtonsAtStart = true;
    auto* hud = GameObject::Create("Hud")->AddComponent<SandboxGamePanelParts>();
    hud->spawnMenuAlliesButton = outside;
    // The refresh requested by the flag happens in this first step. The helper below works on the
    // list made here, so calling it earlier would find no X to switch off.
    engine::Engine::Step();
    ASSERT_EQ(controller->Buttons().size(), 3u);
    engine::LogCapture logs;
    // The helper gets no references from the test: it has to find both the controller and the HUD,
    // whose allies tab is the button outside the list.
    GameObject::Create("Level")->AddComponent<SandboxTutorialMethods>()->SetOnlySpawnMenuAlliesTabClickable();
    EXPECT_TRUE(logs.Has(LogLevel::Info, "Kik"));
    EXPECT_TRUE(outside->interactable());
    EXPECT_FALSE(x->interactable());
}

class WandHelpers : public ::testing::Test {
  protected:
    void SetUp() override {
        wand = GameObject::Create("Wand")->AddComponent<MagicWand>();
        // The fixture owns both items, while the wand, the controller and the filter are handed
        // plain pointers, so the items must outlive the calls that use them.
        expected = std::make_unique<SpawnMeInfo>();
        other = std::make_unique<SpawnMeInfo>();
    }
    MagicWand* wand = nullptr;
    std::unique_ptr<SpawnMeInfo> expected;
    std::unique_ptr<SpawnMeInfo> other;
};

TEST_F(WandHelpers, SpawnCounterCountsEverySpawnOnceAndStopsWhenDestroyed) {
    GameObject* object = GameObject::Create("Counter");
    // The object is inactive while the text, wand and panel are set, so the component is first
    // enabled with its references in place. The freeze test below wires its object the same way.
    object->SetActive(false);
    auto* counter = object->AddComponent<SpawnCountTutorialHazmatguys>();
    counter->textCount = GameObject::Create("Count")->AddComponent<engine::Text>();
    counter->wand = wand;
    counter->panel = GameObject::Create("Panel");
    object->SetActive(true);
    object->SetActive(false);
    object->SetActive(true);  // enabled twice: still one subscription
    // The loop alternates the two items, three of each, and all six count, so the item does not
    // matter. A second subscription would give 12, and "6/5" shows that the count is not capped at
    // the goal.
    for (int i = 0; i < 6; ++i)
        wand->SpawnMeSpawnedEvent.Invoke(i % 2 ? expected.get() : other.get());
    EXPECT_EQ(counter->textCount->text(), "6/5");
    counter->Hide();
    EXPECT_FALSE(counter->panel->activeSelf());
    // The counter must leave the wand's event when destroyed, because the wand lives on and would
    // otherwise call into a deleted component.
    engine::DestroyImmediate(object);
    EXPECT_FALSE(wand->SpawnMeSpawnedEvent.HasSubscribers());
}

TEST_F(WandHelpers, SpawnFilterLetsOnlyTheExpectedItemSpawn) {
    engine::LogCapture logs;  // the controller has no catalog here
    auto* controller = GameObject::Create("Controller")->AddComponent<MagicWandController>();
    controller->Bind(wand);
    // The wrong item is selected before the filter exists, so the filter cannot rely on change
    // events alone and has to read the current selection when it starts.
    controller->SetSpawnMe(other.get());
    auto* filter = GameObject::Create("Filter")->AddComponent<AllowSpawnIfSelectedRightAgent>();
    filter->wand = wand;
    filter->wandController = controller;
    filter->expectedSpawnMe = expected.get();
    filter->Disable();  // its own state plays no part
    engine::Engine::Step();
    EXPECT_TRUE(wand->SpawnDisabled()) << "the current selection is applied on the first frame";
    struct Case {
        SpawnMeInfo* selected;
        bool disabled;
    };
    // No step runs between a selection and its check, so the filter must react to the change
    // itself. An empty selection blocks like a wrong item, and the final row shows that a block is
    // lifted again by the expected one.
    for (const Case& c : {Case{expected.get(), false}, Case{nullptr, true}, Case{other.get(), true},
                          Case{expected.get(), false}}) {
        controller->SetSpawnMe(c.selected);
        EXPECT_EQ(wand->SpawnDisabled(), c.disabled);
    }
}

TEST(LookAndFreeze, FreezesTheViewOnceTheObjectIsCentredAndThawsWhenDisabled) {
    auto* raycast = GameObject::Create("Aim")->AddComponent<MyCustomInput::AimRaycast>();
    auto* character = GameObject::Create("Player")->AddComponent<Vellorin::Skelvane::Character>();
    GameObject* object = GameObject::Create("Freeze");
    object->SetActive(false);
    auto* freeze = object->AddComponent<TutorialLookAtAndFreeze>();
    freeze->aimRaycast = raycast;
    freeze->character = character;
    freeze->lookAtObject = GameObject::Create("Sign");
    int frozen = 0;
    // The counter tells a freeze that happened once from one that is repeated, and later proves
    // that the event is ignored after disabling.
    freeze->onFreeze.AddListener([&] { ++frozen; });
    object->SetActive(true);

    // The event is raised by hand in place of a real aim hit. The freeze runs within this call, so
    // the results are checked without stepping the engine.
    raycast->OnFindObject.Invoke();
    EXPECT_EQ(frozen, 1);
    EXPECT_FALSE(raycast->enabled());
    EXPECT_FALSE(character->CanLook());

    // Disabling undoes both halves of the freeze. Leaving out either would keep the player unable
    // to look around, or without aiming, after the tutorial step ends.
    object->SetActive(false);
    EXPECT_TRUE(raycast->enabled());
    EXPECT_TRUE(character->CanLook());
    raycast->OnFindObject.Invoke();
    EXPECT_EQ(frozen, 1) << "a disabled freeze no longer listens";
}

}  // namespace
