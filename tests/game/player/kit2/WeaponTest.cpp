// The kit weapon: rounds against the magazine, where and how its projectiles are created, reloading, the
// slide, casings, and the values it passes on from its attachments.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/LogCapture.h"
#include "game/core/combat/DamageHandler.h"
#include "game/player/kit/IProjectile.h"
#include "game/player/kit/Magazine.h"
#include "game/player/kit/Muzzle.h"
#include "game/player/kit/ProjectileInfo.h"
#include "game/player/kit/Scope.h"
#include "game/player/kit/Weapon.h"
#include "game/player/kit/WeaponAnimationEventHandler.h"
#include "game/player/kit/WeaponAttachmentManager.h"
#include "game/player/kit/WeaponInfo.h"
#include "tests/game/player/kit2/Kit2Fixture.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace Vellorin::Skelvane;

namespace kit2test {

// A projectile that only remembers how the weapon launched it.
class RecordingProjectile : public Behaviour, public Legacy::IProjectile {
    // Declares the type and its base to the engine, which the registration further down and the
    // lookup by type rely on.
    ENGINE_CLASS(RecordingProjectile, Behaviour)
  public:
    // Counted rather than flagged, so a projectile launched twice is noticed too.
    int inits = 0;
    ProjectileInfo* info = nullptr;
    float impulse = 0;
    DamageHandler* handler = nullptr;
    // True only if exactly one Init had happened when the handler arrived, which records the order
    // of the two calls and not just that both were made.
    bool handlerSetAfterInit = false;
    void Init(ProjectileInfo* projectileInfo, float i) override {
        ++inits;
        info = projectileInfo;
        impulse = i;
    }
    void SetClientDamageHandler(DamageHandler* h) override {
        handler = h;
        handlerSetAfterInit = inits == 1;
    }
};

}  // namespace kit2test

// The string is the type name that Round.template.json refers to; the two must stay identical or
// the template cannot create this component.
ENGINE_REGISTER(kit2test::RecordingProjectile, "Kit2Test.RecordingProjectile") {}

namespace kit2test {
namespace {

using testsupport::AddContent;

// What a test weapon is built with.
struct Options {
    // Becomes the magazine's ammunitionTotal and has no effect when `magazine` is false.
    int capacity = 30;
    bool magazine = true;
    bool muzzle = true;
    bool scope = false;
};

class WeaponTest : public Kit2Test {
  protected:
    void SetUp() override {
        Kit2Test::SetUp();
        std::string error;
        // The parameter and state names are the ones the tests query through Bool and InState, so
        // renaming one here means renaming it there. The states have no transitions, so the
        // animator stays in Idle until the weapon plays another state.
        controller_ = RuntimeAnimatorController::Load(R"({"name": "Weapon",
            "parameters": [{"name": "Reloading", "type": "bool"}, {"name": "Slide Back", "type": "bool"}],
            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                {"name": "Idle"}, {"name": "Fire"}, {"name": "Reload"}, {"name": "Reload Empty"},
                {"name": "Reload Open"}]}]})",
                                                      "weapon.controller.json", error);
        // A failed load stops SetUp here and prints the parser's message, instead of leaving every
        // test to run with a null controller.
        ASSERT_TRUE(controller_) << error;
        AddContent("templates/kit2/Round.template.json",
                   R"({"name": "Round", "components": [{"type": "Kit2Test.RecordingProjectile"}]})");
        AddContent("templates/kit2/Casing.template.json", R"({"name": "Casing"})");
        // Weapon info from this asset supplies the ProjectileInfo that each round is checked
        // against after firing.
        AddContent("data/kit2/Rifle.asset.json",
                   R"({"type": "WeaponInfo", "_projectileInfo": {"asset": "data/kit2/Round.asset.json"}})");
    }

    // A weapon built the way its template is, with `setup` applied before it is created.
    Weapon* MakeWeapon(const std::function<void(Weapon&)>& setup = {}, Options options = {}) {
        // The whole weapon hangs under an inactive holder so that no component wakes while it is
        // being assembled. Activating the holder wakes them together, with the magazine, muzzle
        // and scope already listed in the manager. Tests remove a weapon by destroying this
        // holder, its parent.
        GameObject* holder = Child(nullptr, "Holder");
        holder->SetActive(false);
        GameObject* go = Child(holder, "Weapon");
        // The fixture keeps ownership of the controller, so the weapon must not be used after the
        // fixture is gone.
        go->AddComponent<Animator>()->SetRuntimeAnimatorController(controller_.get());
        auto* manager = go->AddComponent<WeaponAttachmentManager>();
        // Random choice is switched off so that the single magazine and muzzle are picked the same
        // way on each run.
        manager->muzzleIndexRandom = manager->magazineIndexRandom = false;
        if (options.magazine) {
            auto* magazine = Child(go, "Magazine")->AddComponent<Magazine>();
            magazine->ammunitionTotal = options.capacity;
            manager->magazineArray = {magazine};
        }
        if (options.muzzle) {
            auto* muzzle = Child(go, "Muzzle")->AddComponent<Muzzle>();
            muzzle->audioClipFire = Clip("bang");
            manager->muzzleArray = {muzzle};
        }
        if (options.scope) {
            auto* scope = Child(go, "Scope")->AddComponent<Scope>();
            // The two multipliers differ on purpose, so a getter that returned the wrong one would
            // fail its test.
            scope->fieldOfViewMultiplierAim = 0.5f;
            scope->fieldOfViewMultiplierAimWeapon = 0.25f;
            manager->scopeArray = {scope};
            manager->scopeIndex = 0;
        }
        auto* weapon = go->AddComponent<Weapon>();
        std::string error;
        // The cast gives null for any asset that is not a WeaponInfo, so the type named in the
        // JSON matters.
        weapon->_weaponInfo =
            dynamic_cast<WeaponInfo*>(ContentDatabase::FindAsset("data/kit2/Rifle.asset.json", error));
        weapon->prefabProjectile = testsupport::Template("templates/kit2/Round.template.json");
        // Runs after the defaults above, so a test can override any of them, but before
        // activation, so the weapon wakes with the final values.
        if (setup) setup(*weapon);
        holder->SetActive(true);
        Step();  // the weapon's first frame loads the magazine
        return weapon;
    }

    // Searches the whole scene, not the rounds of one weapon. Tests that fire more than once must
    // call ClearRounds in between or they count earlier shots again.
    static std::vector<RecordingProjectile*> Rounds() { return FindObjectsByType<RecordingProjectile>(); }
    static void ClearRounds() {
        // Destroys at once, so the next Rounds call is already empty without stepping a frame.
        for (auto* r : Rounds())
            DestroyImmediate(r->gameObject());
    }
    static bool Bool(Weapon* w, const char* name) { return w->GetAnimator()->GetBool(name); }
    // Layer 0 is "Base", the only layer of the controller. Call Step after the action first, as
    // the animator enters a new state when it is updated.
    static bool InState(Weapon* w, const char* state) {
        return w->GetAnimator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    std::unique_ptr<RuntimeAnimatorController> controller_;
};

struct AmmoRow {
    const char* name;
    int startCount;
    int expected;
    bool slideBack;
};

TEST_F(WeaponTest, FiringCountsDownAndSlidesBackWhenEmpty) {
    const AmmoRow rows[] = {
        {"one round left", 1, 0, true},
        {"already empty still shoots", 0, 0, true},
        {"rounds to spare", 5, 4, false},
    };
    Player();
    for (const AmmoRow& row : rows) {
        SCOPED_TRACE(row.name);
        Weapon* weapon = MakeWeapon({}, {.capacity = 10});
        // The weapon starts full with 10 rounds, so a negative amount takes rounds out: for a
        // start of 1 it adds -9, for 0 it adds -10. The amount must not be 0, since that fills the
        // magazine.
        weapon->FillAmmunition(row.startCount - 10);
        ASSERT_EQ(weapon->GetAmmunitionCurrent(), row.startCount);
        weapon->Fire(1.0f);
        // Firing at zero leaves the count at zero instead of going negative, yet a projectile is
        // still created. Whether a shot is allowed is therefore not decided inside Fire.
        EXPECT_EQ(weapon->GetAmmunitionCurrent(), row.expected);
        EXPECT_EQ(Bool(weapon, "Slide Back"), row.slideBack);
        EXPECT_EQ(weapon->HasAmmunition(), row.expected > 0);
        EXPECT_EQ(Rounds().size(), 1u);
        Step();
        EXPECT_TRUE(InState(weapon, "Fire"));
        ClearRounds();
        // Takes away the holder with everything under it; the following Step lets the delayed
        // destruction happen before the next row builds its weapon.
        Destroy(weapon->transform()->parent()->gameObject());
        Step();
    }
}

struct FillRow {
    const char* name;
    int startCount;
    int amount;
    int expected;
};

TEST_F(WeaponTest, FillAmmunitionClampsToTheMagazine) {
    const FillRow rows[] = {
        {"zero fills up", 3, 0, 30},
        {"below zero gives zero", 3, -5, 0},
        {"above capacity gives capacity", 30, 50, 30},
        {"within range adds", 10, 5, 15},
    };
    Player();
    Weapon* weapon = MakeWeapon();
    EXPECT_EQ(weapon->GetAmmunitionCurrent(), 30);  // loaded on the first frame
    EXPECT_TRUE(weapon->IsFull());
    for (const FillRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Refilling first gives each row the same start of 30. Adding startCount - 30 then reaches
        // the row's value: -27 leaves 3 and -20 leaves 10. For a start of 30 the amount is 0,
        // which means fill up and so keeps 30.
        weapon->FillAmmunition(0);
        weapon->FillAmmunition(row.startCount - 30);
        weapon->FillAmmunition(row.amount);
        // The sums before limiting are 3 - 5 = -2, which becomes 0, 30 + 50 = 80, which becomes
        // 30, and 10 + 5 = 15, which stays.
        EXPECT_EQ(weapon->GetAmmunitionCurrent(), row.expected);
        EXPECT_EQ(weapon->IsFull(), row.expected == 30);
    }
}

TEST_F(WeaponTest, EachShotCreatesShotCountProjectilesWithTheirOwnSpread) {
    StandInCharacter* player = Player({1, 0, 2});
    // Turned on two axes so that a round flying along a world axis, or along the character instead
    // of the camera, would miss the allowed cone.
    player->cameraWorld->transform()->SetRotation(Quaternion::Euler(10, 30, 0));
    auto* ownHandler = Child(nullptr, "Shooter")->AddComponent<DamageHandler>();
    Weapon* weapon = MakeWeapon([&](Weapon& w) {
        w.shotCount = 6;
        w.spread = 3;
        w.projectileImpulse = 250;
        w.clientDamageHandler = ownHandler;
    });
    int fired = 0;
    weapon->OnFire.AddListener([&] { ++fired; });
    // Starts after the weapon exists, so only messages from the shot itself are counted.
    LogCapture logs;

    weapon->Fire(1.0f);

    const auto rounds = Rounds();
    ASSERT_EQ(rounds.size(), 6u);
    EXPECT_EQ(fired, 1);
    // One message, one event and one round of ammunition belong to the shot as a whole, however
    // many projectiles it creates. Six projectiles bring the count from 30 to 29.
    EXPECT_EQ(logs.Count(LogLevel::Info, "Fired"), 1);
    EXPECT_EQ(weapon->GetAmmunitionCurrent(), 29);
    const Transform* camera = player->cameraWorld->transform();
    std::vector<Vector3> directions;
    for (RecordingProjectile* round : rounds) {
        EXPECT_EQ(round->inits, 1);
        EXPECT_EQ(round->info, weapon->Info()->Projectile());
        EXPECT_FLOAT_EQ(round->impulse, 250);
        EXPECT_EQ(round->handler, ownHandler);
        EXPECT_TRUE(round->handlerSetAfterInit);
        EXPECT_LT(Vector3::Distance(round->transform()->position(), camera->position()), 1e-4f);
        const Vector3 forward = round->transform()->forward();
        // The limit is 4.5 degrees from the camera's forward direction, somewhat wider than the
        // spread value of 3.
        EXPECT_LE(Vector3::Angle(forward, camera->forward()), 3.0f * 1.5f);
        // Compares each round with all earlier ones, 15 pairs for six rounds. A single spread draw
        // reused for the whole shot would give identical directions and fail here.
        for (const Vector3& other : directions)
            EXPECT_GT(Vector3::Angle(forward, other), 1e-3f) << "two rounds shared one spread draw";
        directions.push_back(forward);
    }
}

TEST_F(WeaponTest, WithoutSpreadEveryProjectileFliesAlongTheCamera) {
    struct Row {
        const char* name;
        float spread;
        float multiplier;
    };
    // Both rows come down to no deviation, 0 x 1 and 4 x 0. The second shows that the argument of
    // Fire scales the weapon's spread.
    const Row rows[] = {{"no spread", 0, 1}, {"aimed with a zero multiplier", 4, 0}};
    StandInCharacter* player = Player();
    player->cameraWorld->transform()->SetRotation(Quaternion::Euler(-20, 135, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Weapon* weapon = MakeWeapon([&](Weapon& w) {
            w.shotCount = 3;
            w.spread = row.spread;
        });
        weapon->Fire(row.multiplier);
        for (RecordingProjectile* round : Rounds())
            EXPECT_LT(
                Vector3::Angle(round->transform()->forward(), player->cameraWorld->transform()->forward()),
                0.01f);
        // The weapon of this row stays in the scene; only its rounds are removed, so the next row
        // checks just its own three.
        ClearRounds();
    }
}

TEST_F(WeaponTest, WithoutPlayerItShootsFromItsMuzzleTransform) {
    // A player with a camera is present on purpose: dontUsePlayer has to win over it.
    StandInCharacter* player = Player();
    GameObject* muzzlePoint = Child(nullptr, "MuzzlePoint");
    muzzlePoint->transform()->SetPosition({5, 1, 2});
    muzzlePoint->transform()->SetRotation(Quaternion::Euler(0, -90, 0));
    Weapon* weapon = MakeWeapon([&](Weapon& w) {
        w.dontUsePlayer = true;
        w.shootFromPosition = muzzlePoint->transform();
        w.spread = 0;
    });
    // The camera now looks right while the muzzle point, turned by -90 degrees, looks left. A shot
    // that followed the camera would be 180 degrees off and fail the angle check.
    player->cameraWorld->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    weapon->Fire(1.0f);
    ASSERT_EQ(Rounds().size(), 1u);
    EXPECT_LT(Vector3::Distance(Rounds()[0]->transform()->position(), {5, 1, 2}), 1e-4f);
    EXPECT_LT(Vector3::Angle(Rounds()[0]->transform()->forward(), Vector3::left()), 0.01f);
}

TEST_F(WeaponTest, WithNothingToShootFromFireDoesNothing) {
    struct Row {
        const char* name;
        bool player;
        bool muzzle;
    };
    // The player arrives with the second row.
    const Row rows[] = {{"no player in the scene", false, true}, {"no muzzle", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.player) Player();
        // Created before the weapon, so errors logged while it wakes or runs its first frame are
        // caught as well as those from Fire.
        LogCapture logs;
        Weapon* weapon = MakeWeapon({}, {.muzzle = row.muzzle});
        int fired = 0;
        weapon->OnFire.AddListener([&] { ++fired; });
        weapon->Fire(1.0f);
        Step();
        EXPECT_TRUE(Rounds().empty());
        // Giving up must come before any side effect: no round is used, no event is raised and the
        // animator remains in Idle.
        EXPECT_EQ(weapon->GetAmmunitionCurrent(), 30);
        EXPECT_EQ(fired, 0);
        EXPECT_FALSE(logs.Has(LogLevel::Info, "Fired"));
        EXPECT_FALSE(logs.Has(LogLevel::Error, ""));
        EXPECT_TRUE(InState(weapon, "Idle"));
        Destroy(weapon->transform()->parent()->gameObject());
    }
}

TEST_F(WeaponTest, ReloadPlaysTheMatchingAnimationAndSound) {
    struct Row {
        const char* name;
        bool cycled;
        int rounds;
        const char* state;
        bool emptyClip;
    };
    // The animation and the sound are chosen separately. A cycled weapon plays "Reload Open"
    // whether or not rounds are left, while the clip depends only on the magazine being empty. The
    // last row, cycled and empty, is where the two rules differ.
    const Row rows[] = {
        {"with rounds left", false, 12, "Reload", false},
        {"empty", false, 0, "Reload Empty", true},
        {"cycled, with rounds", true, 12, "Reload Open", false},
        {"cycled, empty", true, 0, "Reload Open", true},
    };
    Player();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AudioClipAsset* reloadClip = Clip("reload");
        AudioClipAsset* emptyClip = Clip("reload empty");
        Weapon* weapon = MakeWeapon([&](Weapon& w) {
            w.cycledReload = row.cycled;
            w.audioClipReload = reloadClip;
            w.audioClipReloadEmpty = emptyClip;
        });
        // Starting from 30, this adds -18 to leave 12 rounds or -30 to leave none.
        weapon->FillAmmunition(row.rounds - 30);
        int reloads = 0;
        weapon->OnReaload.AddListener([&] { ++reloads; });
        // Drops sounds recorded before this point, so the size check below counts only what Reload
        // plays.
        audio_->played.clear();

        weapon->Reload();

        EXPECT_TRUE(Bool(weapon, "Reloading"));
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(weapon->GetAmmunitionCurrent(), row.rounds);  // the rounds come with FillAmmunition
        ASSERT_EQ(audio_->played.size(), 1u);
        EXPECT_EQ(audio_->played[0].clip, row.emptyClip ? emptyClip : reloadClip);
        EXPECT_FLOAT_EQ(audio_->played[0].settings.Volume(), 1);
        // A spatial blend of 0 makes the sound non-positional, so it is equally loud wherever the
        // weapon is.
        EXPECT_FLOAT_EQ(audio_->played[0].settings.SpatialBlend(), 0);
        EXPECT_FALSE(audio_->played[0].settings.AutomaticCleanup());
        Step();
        EXPECT_TRUE(InState(weapon, row.state));
    }
}

TEST_F(WeaponTest, AttachmentValuesWithAndWithoutTheAttachment) {
    Player();
    // Has to exist before the weapon is built, because the error about the magazine is logged
    // during MakeWeapon's own Step.
    LogCapture logs;
    Weapon* bare = MakeWeapon({}, {.magazine = false, .muzzle = true, .scope = false});
    // A weapon without a magazine is a content fault: its first frame reports it.
    EXPECT_TRUE(logs.Has(LogLevel::Error, "MagazineBehaviour"));
    EXPECT_EQ(bare->GetAmmunitionTotal(), 0);
    // Without a scope the multiplier is 1, which leaves the field of view as it is.
    EXPECT_FLOAT_EQ(bare->GetFieldOfViewMultiplierAim(), 1);
    EXPECT_FLOAT_EQ(bare->GetFieldOfViewMultiplierAimWeapon(), 1);
    EXPECT_EQ(bare->GetAudioClipFire()->clip()->name(), "bang");

    Weapon* scoped = MakeWeapon({}, {.capacity = 12, .scope = true});
    EXPECT_EQ(scoped->GetAmmunitionTotal(), 12);
    EXPECT_FLOAT_EQ(scoped->GetFieldOfViewMultiplierAim(), 0.5f);
    EXPECT_FLOAT_EQ(scoped->GetFieldOfViewMultiplierAimWeapon(), 0.25f);
    // Takes an int rather than a bool; 1 sets the animator parameter and 0 clears it.
    scoped->SetSlideBack(1);
    EXPECT_TRUE(Bool(scoped, "Slide Back"));
    scoped->SetSlideBack(0);
    EXPECT_FALSE(Bool(scoped, "Slide Back"));
}

TEST_F(WeaponTest, AnimationEventEjectsACasingAtTheSocket) {
    Player();
    GameObject* socket = Child(nullptr, "Socket");
    socket->transform()->SetPosition({0.3f, 1.2f, 0.5f});
    socket->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    Weapon* weapon = MakeWeapon([&](Weapon& w) {
        w.prefabCasing = testsupport::Template("templates/kit2/Casing.template.json");
        w.socketEjection = socket->transform();
    });
    // Stands in for the animation: calling its method directly raises the same event without
    // playing a clip. It sits on the weapon's own object, through which the call reaches the
    // weapon.
    auto* relay = weapon->gameObject()->AddComponent<WeaponAnimationEventHandler>();
    relay->OnEjectCasing();
    GameObject* casing = GameObject::Find("Casing(Clone)");
    ASSERT_TRUE(casing);
    // Without a parent the casing stays in the world instead of moving along with the weapon.
    EXPECT_EQ(casing->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(casing->transform()->position(), {0.3f, 1.2f, 0.5f}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(casing->transform()->rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);

    // The first casing must be gone at once, or the last lookup would find it and say nothing
    // about the second event.
    DestroyImmediate(casing);
    // With a casing template but no socket, ejecting has no place to use and must create nothing.
    weapon->socketEjection = nullptr;
    relay->OnEjectCasing();
    EXPECT_FALSE(GameObject::Find("Casing(Clone)"));
}

TEST_F(WeaponTest, FieldsLoadFromContent) {
    Player();
    // Keys must match the registered field names exactly, including "OnReaload", which is spelled
    // like the weapon's event. Both events are given as empty lists to show that they load without
    // listeners.
    AddContent("templates/kit2/Pistol.template.json", R"({"name": "Pistol", "components": [
        {"type": "Animator"},
        {"type": "Vellorin.Skelvane.WeaponAttachmentManager", "magazineIndexRandom": false,
         "magazineArray": [{"ref": "mag"}], "muzzleIndexRandom": false, "muzzleArray": [{"ref": "muzzle"}]},
        {"type": "Vellorin.Skelvane.Weapon", "_weaponInfo": {"asset": "data/kit2/Rifle.asset.json"},
         "automatic": true, "shotCount": 2, "roundsPerMinutes": 600, "multiplierMovementSpeed": 0.8,
         "prefabProjectile": {"template": "templates/kit2/Round.template.json"},
         "OnFire": [], "OnReaload": []}],
        "children": [
            {"name": "Mag", "components": [{"type": "Vellorin.Skelvane.Magazine", "id": "mag", "ammunitionTotal": 7}]},
            {"name": "Muzzle", "components": [{"type": "Vellorin.Skelvane.Muzzle", "id": "muzzle"}]}]})");
    GameObject* pistol = Instantiate(testsupport::Template("templates/kit2/Pistol.template.json"));
    Step();
    // Asks for the base type, so the lookup must also find the derived Weapon component.
    auto* weapon = pistol->GetComponent<WeaponBehaviour>();
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->IsAutomatic());
    EXPECT_FLOAT_EQ(weapon->GetRateOfFire(), 600);
    EXPECT_FLOAT_EQ(weapon->GetMultiplierMovementSpeed(), 0.8f);
    // Seven comes from the referenced magazine, loaded during the Step above, which shows that the
    // manager resolved its "mag" reference first.
    EXPECT_EQ(weapon->GetAmmunitionCurrent(), 7);
    weapon->Fire(1.0f);
    EXPECT_EQ(Rounds().size(), 2u);
    // Reaches the projectile data through the chain the content sets up: weapon, weapon info,
    // projectile info.
    EXPECT_FLOAT_EQ(Rounds()[0]->info->Damage(), 25);
}

}  // namespace
}  // namespace kit2test
