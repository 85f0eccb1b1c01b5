// The kit's heads-up widgets: the crosshair's size and fades, the canvas fade, the weapon picture, the
// counters, the prompts, the read-outs, the quality menu and the canvas spawner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClipAsset.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/player/kit/CanvasAlpha.h"
#include "game/player/kit/Crosshair.h"
#include "game/player/kit/ImageWeapon.h"
#include "game/player/kit/MenuQualitySettings.h"
#include "game/player/kit/TextAmmunitionCurrent.h"
#include "game/player/kit/TextAmmunitionTotal.h"
#include "game/player/kit/TextGrenadesCurrent.h"
#include "game/player/kit/TextInteraction.h"
#include "game/player/kit/TextMouseLock.h"
#include "game/player/kit/TextTimescale.h"
#include "game/player/kit/TextTutorial.h"
#include "tests/game/player/kit4/Kit4Fixture.h"
#include "tests/support/ContentHelpers.h"

namespace kit4test {
namespace {

namespace ui = Vellorin::Skelvane::Interface;
using engine::Color;

// Compares all four channels, alpha included. The tolerance is needed because some colours come
// from fractions such as 10 / 30.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The shared base of the widget tests. The tests change the fakes they inherit (character,
// movement, weapon and so on), step the engine and then read what the widgets wrote into the
// engine's UI components.
class HudTest : public Kit4Test {
  protected:
    // SetUp is virtual, so a derived fixture would rebuild its own parts here as well. Pointers to
    // widgets made before the call must not be used after it; the fakes are reached through the
    // members that SetUp fills again.
    void Restart() {
        engine::ResetEngineForTests();
        SetUp();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A widget on an object of its own carrying a text label.
    template <class W>
    W* TextWidget(engine::Text** label) {
        // Nobody hands the label to the widget, so it has to find the Text on its own object. That
        // is why the Text is added before the widget.
        engine::GameObject* go = engine::GameObject::Create("Widget");
        *label = go->AddComponent<engine::Text>();
        return go->AddComponent<W>();
    }
};

struct CrosshairRow {
    const char* name;
    // Puts the character and its movement in the row's state.
    std::function<void(FakeCharacter&, FakeMovement&)> state;
    // Expected width and height alike, as the crosshair is square. The next two are the alphas of
    // the line and dot groups, and the last is the local scale of the whole rectangle.
    float size;
    float lines;
    float dot;
    float scale;
};

TEST_F(HudTest, CrosshairSettlesAtTheSizeAndFadesOfTheCharactersState) {
    using C = FakeCharacter&;
    using M = FakeMovement&;
    // Sizes start from 50 and each state adds its share. With the curve set below, 4 shots add 40
    // and give 90; running adds 15 and gives 65. The sum is then held between 50 and 200.
    const CrosshairRow rows[] = {
        {"standing still", [](C, M) {}, 50, 1, 1, 1},
        {"shots fired add the spread curve", [](C c, M) { c.shotsFired = 4; }, 90, 1, 1, 1},
        {"walking",
         [](C c, M) {
             // Full input adds 25, so 50 becomes 75.
             c.inputMovement = {1, 0};
         },
         75, 1, 1, 1},
        {"walking slowly",
         [](C c, M) {
             // Half the input adds only a quarter of the 25, which is 6.25: the share grows with
             // the square of the input.
             c.inputMovement = {0.5f, 0};
         },
         56.25f, 1, 1, 1},
        {"running on the ground", [](C c, M) { c.running = true; }, 65, 0.6f, 1, 1},
        {"rising slowly",
         [](C, M m) {
             // Off the ground but rising at only 0.5, which adds 25 and not the full 50 of the
             // faster rise.
             m.grounded = false, m.velocity = {0, 0.5f, 0};
         },
         75, 1, 1, 1},
        {"rising fast",
         [](C, M m) {
             // At an upward speed of 3 the full 50 is added.
             m.grounded = false, m.velocity = {0, 3, 0};
         },
         100, 1, 1, 1},
        {"falling",
         [](C, M m) {
             // Even a slight downward speed adds the full 50; unlike rising, falling has no
             // smaller step at this low speed.
             m.grounded = false, m.velocity = {0, -0.1f, 0};
         },
         100, 1, 1, 1},
        {"running while falling",
         [](C c, M m) {
             // The shares add up: 50 + 15 for running + 50 for falling = 115. Running also dims
             // the lines to 0.6, in the air as on the ground.
             c.running = true, m.grounded = false, m.velocity = {0, -1, 0};
         },
         115, 0.6f, 1, 1},
        {"crouching clamps at the minimum", [](C c, M) { c.crouching = true; }, 50, 1, 1, 1},
        {"clamped at the maximum",
         [](C c, M m) {
             // 50 + 100 for the shots + 15 + 50 would be 215, so the upper limit of 200 takes
             // hold.
             c.shotsFired = 10, c.running = true, m.grounded = false, m.velocity = {0, -1, 0};
         },
         200, 0.6f, 1, 1},
        {"reloading dims the lines", [](C c, M) { c.reloading = true; }, 50, 0.6f, 1, 1},
        {"aiming hides lines and dot", [](C c, M) { c.shotsFired = 4, c.aiming = true; }, 90, 0, 0, 0},
        {"holstered keeps the dot",
         [](C c, M) {
             // The walking input would add 25, but a holstered weapon leaves the size at 50.
             c.inputMovement = {1, 0}, c.holstered = true;
         },
         50, 0, 1, 0},
    };
    for (const CrosshairRow& row : rows) {
        // Each row starts afresh, because the fakes would otherwise keep the previous row's state
        // and the crosshair its previous size.
        Restart();
        engine::GameObject* root = engine::GameObject::Create("Crosshair");
        auto* rect = root->AddComponent<engine::RectTransform>();
        auto* lines = Child(root, "Lines")->AddComponent<engine::CanvasGroup>();
        auto* dot = Child(root, "Dot")->AddComponent<engine::CanvasGroup>();
        auto* crosshair = root->AddComponent<ui::Crosshair>();
        crosshair->mainRectTransform = rect;
        crosshair->crosshairCanvasGroup = lines;
        crosshair->dotCanvasGroup = dot;
        // A straight line from 0 at no shots to 100 at ten, so each shot is worth 10 and the
        // expected sizes are easy to work out.
        crosshair->spreadIncrease = engine::AnimationCurve::Linear(0, 0, 10, 100);

        // Applied after Restart, which has just replaced the character and the movement.
        row.state(*character, *movement);

        // Long enough for the eased values to come to rest; the tolerances below take up what
        // little may be left.
        Step(300);

        EXPECT_NEAR(rect->sizeDelta.x, row.size, 0.5f) << row.name;
        EXPECT_NEAR(rect->sizeDelta.y, row.size, 0.5f) << row.name;
        EXPECT_NEAR(lines->alpha, row.lines, 0.01f) << row.name;
        EXPECT_NEAR(dot->alpha, row.dot, 0.01f) << row.name;
        EXPECT_NEAR(rect->localScale().x, row.scale, 0.01f) << row.name;
    }
}

TEST_F(HudTest, CanvasDimsWhileTheCursorIsFree) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* group = canvas->AddComponent<engine::CanvasGroup>();
    auto* fade = canvas->AddComponent<ui::CanvasAlpha>();
    fade->canvasGroup = group;

    character->cursorLocked = false;
    // Two seconds' worth of frames at 60 a second, enough for the fade to settle at its dimmed
    // value.
    Step(120);
    EXPECT_NEAR(group->alpha, 0.6f, 0.01f);

    character->cursorLocked = true;
    // Two frames are enough for the fade to have begun and too few for it to finish, so alpha must
    // lie strictly between 0.6 and 1.
    Step(2);
    EXPECT_GT(group->alpha, 0.6f);
    EXPECT_LT(group->alpha, 1.0f) << "eased, not jumped";
    Step(120);
    EXPECT_NEAR(group->alpha, 1.0f, 0.01f);
}

TEST_F(HudTest, WidgetsMissingTheirReferencesSayWhichAndWhere) {
    engine::GameObject* canvas = engine::GameObject::Create("Hud Canvas");
    // Its canvasGroup is left unset on purpose; that is the reference it has to complain about.
    canvas->AddComponent<ui::CanvasAlpha>();
    engine::GameObject* root = engine::GameObject::Create("Crosshair");
    auto* rect = root->AddComponent<engine::RectTransform>();
    auto* crosshair = root->AddComponent<ui::Crosshair>();
    // The crosshair gets all three of its own references, so what it lacks in the step below is
    // the movement, not a field of its own.
    crosshair->mainRectTransform = rect;
    crosshair->crosshairCanvasGroup = root->AddComponent<engine::CanvasGroup>();
    crosshair->dotCanvasGroup = Child(root, "Dot")->AddComponent<engine::CanvasGroup>();
    // Destroyed at once and not at the end of a frame, so the very next step already runs without
    // it.
    engine::DestroyImmediate(movement);

    Step();

    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "CanvasAlpha on \"Hud Canvas\" has missing references"));
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Crosshair on \"Crosshair\" has missing references"));
}

TEST_F(HudTest, WeaponPictureShowsOnlyTheAttachmentsOnTheWeapon) {
    engine::Sprite* body = NewSprite();
    weapon->body = body;
    // Each part gets a sprite of its own, so the checks can tell by pointer which picture an image
    // shows.
    auto* scopeDefault = weapon->gameObject()->AddComponent<FakeScope>();
    scopeDefault->sprite = NewSprite();
    auto* scope = weapon->gameObject()->AddComponent<FakeScope>();
    scope->sprite = NewSprite();
    auto* magazine = weapon->gameObject()->AddComponent<FakeMagazine>();
    magazine->sprite = NewSprite();
    // The laser is on the weapon in every row but has no sprite, so its image must stay off: being
    // attached is not enough.
    auto* laser = weapon->gameObject()->AddComponent<FakeLaser>();  // no picture

    engine::GameObject* root = engine::GameObject::Create("Weapon Picture");
    auto* frame = root->AddComponent<engine::UIImage>();
    auto* picture = root->AddComponent<ui::ImageWeapon>();
    picture->imageColor = {0.5f, 0.5f, 1.0f, 0.8f};
    picture->imageWeaponBody = Child(root, "Body")->AddComponent<engine::UIImage>();
    picture->imageWeaponScope = Child(root, "Scope")->AddComponent<engine::UIImage>();
    picture->imageWeaponScopeDefault = Child(root, "Scope Default")->AddComponent<engine::UIImage>();
    picture->imageWeaponMagazine = Child(root, "Magazine")->AddComponent<engine::UIImage>();
    picture->imageWeaponLaser = Child(root, "Laser")->AddComponent<engine::UIImage>();
    picture->imageWeaponGrip = Child(root, "Grip")->AddComponent<engine::UIImage>();
    picture->imageWeaponMuzzle = Child(root, "Muzzle")->AddComponent<engine::UIImage>();

    struct Row {
        const char* name;
        sk::ScopeBehaviour* scope;
        sk::ScopeBehaviour* scopeDefault;
        sk::MagazineBehaviour* magazine;
        bool scopeShown, scopeDefaultShown, magazineShown;
    };
    // When the fitted scope is the default one itself, only the default's image is on. A different
    // scope gets its own image while the default's stays on too. A null part turns its image off.
    const Row rows[] = {
        {"only the default scope", scopeDefault, scopeDefault, magazine, false, true, true},
        {"a scope over the default", scope, scopeDefault, magazine, true, true, true},
        {"a scope and no default, no magazine", scope, nullptr, nullptr, true, false, false},
        {"no scope at all", nullptr, nullptr, magazine, false, false, true},
    };
    for (const Row& row : rows) {
        attachments->scope = row.scope;
        attachments->scopeDefault = row.scopeDefault;
        attachments->magazine = row.magazine;
        attachments->laser = laser;
        // The rows share one widget without a restart, so images must be switched off again as
        // well as on: the magazine goes from shown to hidden and back.
        Step();
        EXPECT_EQ(picture->imageWeaponScope->enabled(), row.scopeShown) << row.name;
        EXPECT_EQ(picture->imageWeaponScopeDefault->enabled(), row.scopeDefaultShown) << row.name;
        EXPECT_EQ(picture->imageWeaponMagazine->enabled(), row.magazineShown) << row.name;
        // The sprite is compared only while the image is shown; what a hidden image still holds
        // does not matter.
        if (row.scopeShown) {
            EXPECT_EQ(picture->imageWeaponScope->sprite.get(), scope->sprite.get()) << row.name;
        }
        if (row.scopeDefaultShown) {
            EXPECT_EQ(picture->imageWeaponScopeDefault->sprite.get(), scopeDefault->sprite.get()) << row.name;
        }
        EXPECT_FALSE(picture->imageWeaponLaser->enabled()) << row.name << ": a laser without a picture";
        EXPECT_FALSE(picture->imageWeaponGrip->enabled()) << row.name;
        EXPECT_FALSE(picture->imageWeaponMuzzle->enabled()) << row.name;
    }
    EXPECT_EQ(picture->imageWeaponBody->sprite.get(), body);
    // The frame is an image on the widget's own object, not one of the images for the weapon's
    // parts.
    ExpectColor(frame->color, picture->imageColor, "images on the widget take its colour");

    // A weapon without an attachment manager carries nothing.
    weapon->attachments = nullptr;
    Step();
    EXPECT_FALSE(picture->imageWeaponScopeDefault->enabled());
    // The last row left the magazine's image on, so finding it off shows that this step really
    // cleared it.
    EXPECT_FALSE(picture->imageWeaponMagazine->enabled());
}

TEST_F(HudTest, CountersWriteTheNumberAndFadeFromTheEmptyColour) {
    // The widgets are never given these colours here, so red for empty and white for full are the
    // defaults being checked.
    const Color red{1, 0, 0, 1};
    const Color white = Color::white();
    struct Row {
        const char* name;
        int current;
        int total;
        const char* text;
        Color color;
    };
    // The blend runs at one and a half times the filled share: 10 of 30 gives 0.5, halfway from
    // red to white, and 20 of 30 already gives 1. With a total of 0 there is no share to take, so
    // the rows fix the outcome: red at 0 rounds, white if some are left.
    const Row rows[] = {
        {"full", 30, 30, "30", white},
        {"two thirds is already white", 20, 30, "20", white},
        {"a third is halfway", 10, 30, "10", {1, 0.5f, 0.5f, 1}},
        {"empty", 0, 30, "0", red},
        {"no capacity and empty", 0, 0, "0", red},
        {"no capacity but rounds left", 5, 0, "5", white},
    };
    engine::Text* ammunitionLabel = nullptr;
    TextWidget<ui::TextAmmunitionCurrent>(&ammunitionLabel);
    engine::Text* grenadeLabel = nullptr;
    TextWidget<ui::TextGrenadesCurrent>(&grenadeLabel);
    engine::Text* totalLabel = nullptr;
    TextWidget<ui::TextAmmunitionTotal>(&totalLabel);
    for (const Row& row : rows) {
        weapon->ammunition = row.current;
        weapon->capacity = row.total;
        // Grenades get the same numbers as the rounds, so one table checks both counters.
        character->grenadesCurrent = row.current;
        character->grenadesTotal = row.total;
        Step();
        EXPECT_EQ(ammunitionLabel->text(), row.text) << row.name;
        ExpectColor(ammunitionLabel->color, row.color, std::string("rounds: ") + row.name);
        EXPECT_EQ(grenadeLabel->text(), row.text) << row.name;
        ExpectColor(grenadeLabel->color, row.color, std::string("grenades: ") + row.name);
        // This label shows the capacity, so it reads "30" even in the row where the weapon is
        // empty.
        EXPECT_EQ(totalLabel->text(), std::to_string(row.total)) << row.name;
    }
}

TEST_F(HudTest, CounterColourStaysWhenColouringIsOff) {
    engine::Text* label = nullptr;
    auto* counter = TextWidget<ui::TextAmmunitionCurrent>(&label);
    counter->updateColor = false;
    // Green is neither the empty nor the full colour, so any recolouring would show.
    label->color = {0, 1, 0, 1};
    // An empty weapon would turn the label red if colouring were on. The text must still be
    // written.
    weapon->ammunition = 0;
    Step();
    EXPECT_EQ(label->text(), "0");
    ExpectColor(label->color, {0, 1, 0, 1}, "untouched");
}

TEST_F(HudTest, NothingIsDrawnWithoutACharacterOrAWeapon) {
    engine::Text* ammunition = nullptr;
    TextWidget<ui::TextAmmunitionCurrent>(&ammunition);
    engine::Text* total = nullptr;
    TextWidget<ui::TextAmmunitionTotal>(&total);
    engine::Text* lock = nullptr;
    TextWidget<ui::TextMouseLock>(&lock);

    // Nothing has been stepped yet, so the labels are still blank, and they must stay so while no
    // weapon is equipped.
    inventory->equipped = nullptr;
    Step();
    EXPECT_EQ(ammunition->text(), "");
    EXPECT_EQ(total->text(), "");
    EXPECT_EQ(lock->text(), "Cursor Locked") << "widgets that need no weapon still draw";

    // Changed before the player goes, so a widget that still drew would write "Cursor Unlocked".
    // The old text staying put shows that it did not.
    character->cursorLocked = false;
    engine::DestroyImmediate(player);
    Step();
    EXPECT_EQ(lock->text(), "Cursor Locked") << "no character: unchanged";
    // Counts both steps: a missing weapon or character is an ordinary state for these widgets and
    // must not be logged as an error.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);
}

TEST_F(HudTest, ReadOutsWriteTheCursorLockAndTheTimeScale) {
    engine::Text* lock = nullptr;
    TextWidget<ui::TextMouseLock>(&lock);
    engine::Text* scale = nullptr;
    TextWidget<ui::TextTimescale>(&scale);
    struct Row {
        bool locked;
        float timeScale;
        const char* lockText;
        const char* scaleText;
    };
    // The scale is written in its shortest form, "1" and not "1.0" or "1.000000".
    for (const Row& row : {Row{true, 1, "Cursor Locked", "Timescale : 1"},
                           Row{false, 0.5f, "Cursor Unlocked", "Timescale : 0.5"},
                           Row{true, 0.25f, "Cursor Locked", "Timescale : 0.25"}}) {
        character->cursorLocked = row.locked;
        engine::Time::SetTimeScale(row.timeScale);
        Step();
        EXPECT_EQ(lock->text(), row.lockText);
        EXPECT_EQ(scale->text(), row.scaleText);
    }
}

TEST_F(HudTest, InteractionPromptFollowsTheInteractor) {
    std::string error;
    // The prompt is switched through the animator's bool, so the controller has to declare
    // "Visible" under exactly that name.
    auto controller = engine::RuntimeAnimatorController::Load(
        R"({"name": "Prompt", "parameters": [{"name": "Visible", "type": "bool"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})",
        "test/prompt.controller.json", error);
    ASSERT_TRUE(controller) << error;
    engine::GameObject* root = engine::GameObject::Create("Prompt");
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    auto* prompt = root->AddComponent<ui::TextInteraction>();
    auto* label = Child(root, "Label")->AddComponent<engine::Text>();
    prompt->textToModify = label;
    auto* door = engine::GameObject::Create("Door")->AddComponent<FakeInteractable>();
    // Given in lower case; the widget is expected to turn it into capitals.
    door->interactionText = "open door";

    interactor->interactable = door;
    Step();
    EXPECT_TRUE(animator->GetBool("Visible"));
    EXPECT_EQ(label->text(), "OPEN DOOR");

    // Unable to interact: the prompt is left as it was.
    interactor->canInteract = false;
    // The interactable goes as well, yet "Visible" must stay true: while the character cannot
    // interact, the widget does not look at it.
    interactor->interactable = nullptr;
    Step();
    EXPECT_TRUE(animator->GetBool("Visible"));

    // Now the empty interactable counts and the prompt is hidden. The label keeps its last words,
    // since only the bool changes.
    interactor->canInteract = true;
    Step();
    EXPECT_FALSE(animator->GetBool("Visible"));
    EXPECT_EQ(label->text(), "OPEN DOOR");
}

TEST_F(HudTest, TutorialSwitchesBetweenPromptAndText) {
    engine::GameObject* root = engine::GameObject::Create("Tutorial");
    // Kept inactive while it is put together, so that the widget does not wake before its two
    // labels are assigned.
    root->SetActive(false);
    root->AddComponent<engine::Text>();
    auto* promptLabel = Child(root, "Prompt")->AddComponent<engine::Text>();
    auto* tutorialLabel = Child(root, "Tutorial Text")->AddComponent<engine::Text>();
    // Both labels start the wrong way round, the prompt off and the tutorial text on, so waking
    // has to flip both of them.
    promptLabel->SetEnabled(false);
    auto* tutorial = root->AddComponent<ui::TextTutorial>();
    tutorial->prompt = promptLabel;
    tutorial->tutorial = tutorialLabel;
    // Activating alone must set the labels; no frame is stepped before the checks.
    root->SetActive(true);
    EXPECT_TRUE(promptLabel->enabled());
    EXPECT_FALSE(tutorialLabel->enabled());

    for (bool visible : {true, false, true}) {
        character->tutorialTextVisible = visible;
        Step();
        EXPECT_EQ(tutorialLabel->enabled(), visible);
        // The two are always opposites, so exactly one of them is shown after each step.
        EXPECT_EQ(promptLabel->enabled(), !visible);
    }
}

// Adds a menu with an animated canvas, two clips and two post-processing volumes to the HUD
// fixture. The clips belong to the fixture, while the menu and the animation only point at them.
class QualityMenuTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        show = ClipAsset(R"({"name": "Menu Show", "length": 0.5})");
        hide = ClipAsset(R"({"name": "Menu Hide", "length": 0.5})");
        // Nothing hands the volumes to the menu, so it has to find them in the scene; they are
        // therefore made before it and under these names.
        volume =
            engine::GameObject::Create("Post Processing Volume")->AddComponent<engine::PostProcessVolume>();
        scopeVolume = engine::GameObject::Create("Post Processing Volume Scope")
                          ->AddComponent<engine::PostProcessVolume>();

        canvas = engine::GameObject::Create("Quality Canvas");
        group = canvas->AddComponent<engine::CanvasGroup>();
        animation = canvas->AddComponent<engine::Animation>();
        // Off, so that the current clip can only be one that the menu chose to play.
        animation->playAutomatically = false;
        animation->clips = {engine::Ref<engine::AnimationClipAsset>(show.get()),
                            engine::Ref<engine::AnimationClipAsset>(hide.get())};

        menu = engine::GameObject::Create("Quality Menu")->AddComponent<ui::MenuQualitySettings>();
        // The canvas is an object apart from the menu's own. These fields are set after the
        // component is added but before the first step.
        menu->animatedCanvas = canvas;
        menu->animationShow = show.get();
        menu->animationHide = hide.get();
    }
    // The clips go after the objects that point at them.
    void TearDown() override {
        HudTest::TearDown();
        show.reset();
        hide.reset();
    }
    static std::unique_ptr<engine::AnimationClipAsset> ClipAsset(const char* json) {
        std::string error;
        auto clip = engine::AnimationClipAsset::Load(json, "test/menu.anim.json", error);
        // ASSERT cannot be used in a function that returns a value, so a clip that fails to load
        // is reported here and null is returned.
        EXPECT_TRUE(clip) << error;
        return clip;
    }

    std::unique_ptr<engine::AnimationClipAsset> show;
    std::unique_ptr<engine::AnimationClipAsset> hide;
    engine::PostProcessVolume* volume = nullptr;
    engine::PostProcessVolume* scopeVolume = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Animation* animation = nullptr;
    ui::MenuQualitySettings* menu = nullptr;
};

TEST_F(QualityMenuTest, MenuShowsWhileTheCursorIsFreeWithTheSceneBlurred) {
    // The cursor is still locked, so the first frame must leave the canvas fully transparent and
    // the menu off.
    Step();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(menu->menuIsEnabled);

    // Freeing the cursor is the only trigger: within one frame the menu turns on, the scene blurs
    // and the show clip plays. Locking it again must undo all three.
    character->cursorLocked = false;
    Step();
    EXPECT_TRUE(menu->menuIsEnabled);
    EXPECT_TRUE(volume->depthOfField.active);
    EXPECT_EQ(animation->currentClipName(), "Menu Show");

    character->cursorLocked = true;
    Step();
    EXPECT_FALSE(menu->menuIsEnabled);
    EXPECT_FALSE(volume->depthOfField.active);
    EXPECT_EQ(animation->currentClipName(), "Menu Hide");
}

TEST_F(QualityMenuTest, QualityButtonsSetTheLevelAndThePostProcessing) {
    // Gives the menu one frame to start before its buttons are pressed.
    Step();
    using Menu = ui::MenuQualitySettings&;
    struct Row {
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*press)(Menu);
        int level;
    };
    // The order 4, 0, 2, 1, 3, 5 jumps across the limit at level 2, so the volumes have to switch
    // with each of the first five presses and stay on for the last.
    const Row rows[] = {
        {[](Menu m) { m.SetQualityVeryHigh(); }, 4}, {[](Menu m) { m.SetQualityVeryLow(); }, 0},
        {[](Menu m) { m.SetQualityMedium(); }, 2},   {[](Menu m) { m.SetQualityLow(); }, 1},
        {[](Menu m) { m.SetQualityHigh(); }, 3},     {[](Menu m) { m.SetQualityUltra(); }, 5}};
    for (const Row& row : rows) {
        row.press(*menu);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), row.level);
        // Post-processing runs from level 2 upward, on the main and the scope volume alike. No
        // frame is stepped in between, so the press itself must do it.
        EXPECT_EQ(volume->enabled(), row.level >= 2) << row.level;
        EXPECT_EQ(scopeVolume->enabled(), row.level >= 2) << row.level;
    }
}

TEST_F(QualityMenuTest, QuitAsksTheEngineToStopAndRestartReloadsTheActiveScene) {
    // The flag is static, so it is cleared first to make sure that it is Quit() that sets it.
    engine::Engine::quitRequested() = false;
    menu->Quit();
    EXPECT_TRUE(engine::Engine::quitRequested());
    // Cleared again, so the request does not linger while the test goes on stepping the engine.
    engine::Engine::quitRequested() = false;

    testsupport::AddContent("scenes/Kit4Range.scene.json",
                            R"({"name": "Kit4Range", "objects": [{"name": "Marker"}]})");
    testsupport::LoadScene("Kit4Range", engine::LoadSceneMode::Single);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Kit4Range");
    int reloads = 0;
    // Subscribed after the first load, so that only the reload is counted.
    engine::SceneManager::sceneLoaded().Subscribe([&](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() == "Kit4Range") ++reloads;
    });

    // The button's object lives in the scene it reloads, so it goes with it.
    engine::GameObject::Create("Restart Button")->AddComponent<ui::MenuQualitySettings>()->Restart();
    // Checked after a few frames, so that a reload that is carried out later has time to finish; a
    // count of exactly 1 also rules out a second one.
    Step(3);
    EXPECT_EQ(reloads, 1);
    EXPECT_NE(engine::GameObject::Find("Marker"), nullptr);
    // The button was made by hand and is not in the scene's data, so the reload does not bring it
    // back, while "Marker" returns with the scene.
    EXPECT_EQ(engine::GameObject::Find("Restart Button"), nullptr);
}

TEST_F(HudTest, CanvasSpawnerCreatesTheCanvasAndTheQualityMenuAtTheRoot) {
    // The templates are added before the scene is loaded, because the spawner in it refers to them
    // by path.
    testsupport::AddContent("templates/Kit4Hud.template.json", R"({"name": "Hud Canvas"})");
    testsupport::AddContent("templates/Kit4Quality.template.json", R"({"name": "Quality Menu"})");
    // The spawner sits below "Level", so a canvas created under it or beside it would have a
    // parent and fail the root check.
    testsupport::AddContent("scenes/Kit4Spawner.scene.json", R"({"name": "Kit4Spawner", "objects": [
        {"name": "Level", "children": [{"name": "Spawner", "components": [
          {"type": "Vellorin.Skelvane.Interface.CanvasSpawner",
           "canvasPrefab": {"template": "templates/Kit4Hud.template.json"},
           "qualitySettingsPrefab": {"template": "templates/Kit4Quality.template.json"}}]}]}]})");
    testsupport::LoadScene("Kit4Spawner");

    // Instances carry the "(Clone)" suffix after the template's name. No step follows the load
    // here, so both must exist by the time LoadScene returns.
    for (const char* name : {"Hud Canvas(Clone)", "Quality Menu(Clone)"}) {
        engine::GameObject* made = engine::GameObject::Find(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->transform()->parent(), nullptr) << name;
    }
}

}  // namespace
}  // namespace kit4test
