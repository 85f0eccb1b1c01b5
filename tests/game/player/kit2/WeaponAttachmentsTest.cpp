// Weapon attachments: which child objects the attachment manager shows and hands out, the scope's material
// swap and the muzzle flash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/kit/Grip.h"
#include "game/player/kit/Magazine.h"
#include "game/player/kit/Muzzle.h"
#include "game/player/kit/Scope.h"
#include "game/player/kit/UtilitiesArrays.h"
#include "game/player/kit/UtilitiesWeapons.h"
#include "game/player/kit/WeaponAttachmentManager.h"
#include "tests/game/player/kit2/Kit2Fixture.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;
using namespace Vellorin::Skelvane;

namespace kit2test {
namespace {

// Checks, on small object trees built in code or loaded from JSON, that at most one element of an
// attachment array stays active and is handed out, that a scope swaps one mesh material whenever
// it is not aimed, and that a muzzle's copied flash lasts its set time. The attachment tests
// create children under a weapon, then let Manager fill the fields while the holder is inactive,
// because the choice is made on creation. The scope and muzzle tests keep the same order: inactive
// object, component, fields, activation. Fields set after activation come too late for that first
// setup.
class Attachments : public Kit2Test {
  protected:
    // `count` active children of the weapon, each carrying a T.
    template <class T>
    std::vector<Ref<T>> Alternatives(const std::string& kind, int count) {
        std::vector<Ref<T>> out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(Child(weapon_, kind + std::to_string(i))->AddComponent<T>());
        return out;
    }
    // Gives one character per element in array order, so three elements with only the second shown
    // read "010". It reads activeSelf, which ignores the parents, so the holder's own state does
    // not affect the result. Every element must still exist, as nothing here checks for a
    // destroyed one.
    template <class T>
    static std::string Active(const std::vector<Ref<T>>& array) {
        std::string s;
        for (const auto& e : array)
            s += e->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
    // Adds the manager, configured by `setup` before it chooses (it chooses when created).
    WeaponAttachmentManager* Manager(const std::function<void(WeaponAttachmentManager&)>& setup) {
        // With the holder inactive, AddComponent does not wake the manager yet, which leaves time
        // for `setup` to fill its arrays and indices. Reactivating the holder then triggers the
        // choice with those values.
        holder_->SetActive(false);
        auto* manager = weapon_->AddComponent<WeaponAttachmentManager>();
        setup(*manager);
        holder_->SetActive(true);
        return manager;
    }

    GameObject* holder_ = Child(nullptr, "Holder");
    // Declared after holder_ because members are initialised in declaration order and this one
    // needs its parent.
    GameObject* weapon_ = Child(holder_, "Weapon");
};

struct SelectRow {
    const char* name;
    int count;    // elements in the array
    int missing;  // index of an element destroyed beforehand, or -1
    // Handed to SelectAndSetActive unchanged, so it may lie outside the array on either side.
    int index;
    const char* activeAfter;  // per element still there, from all active
    int chosen;               // -1: nothing returned
};

TEST_F(Attachments, SelectAndSetActiveShowsExactlyTheChosenOne) {
    const SelectRow rows[] = {
        {"empty array changes nothing", 0, -1, 0, "", -1},
        {"index in range", 3, -1, 1, "010", 1},
        {"first", 3, -1, 0, "100", 0},
        {"negative index hides all", 3, -1, -1, "000", -1},
        {"index past the end hides all", 3, -1, 3, "000", -1},
        {"missing element at the index", 3, 1, 1, "00", -1},
    };
    for (const SelectRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets fresh grips, all active, so nothing hidden by an earlier row can affect
        // the expected string.
        auto grips = Alternatives<Grip>(std::string("G") + row.name, row.count);
        // Destroyed at once rather than at the end of the frame, so the Ref already tests as null
        // when the selection runs.
        if (row.missing >= 0) DestroyImmediate(grips[static_cast<size_t>(row.missing)]->gameObject());
        Grip* chosen = UtilitiesWeapons::SelectAndSetActive(grips, row.index);
        std::string active;
        // Destroyed elements are skipped, not written as '0'. With three grips and the middle one
        // gone, the string therefore has two characters, "00".
        for (const auto& g : grips)
            if (g) active += g->gameObject()->activeSelf() ? '1' : '0';
        EXPECT_EQ(active, row.activeAfter);
        // The index is converted to size_t only when something should be chosen; -1 would
        // otherwise become a huge index.
        EXPECT_EQ(chosen, row.chosen < 0 ? nullptr : grips[static_cast<size_t>(row.chosen)].get());
    }
}

TEST_F(Attachments, ArrayHelpers) {
    const std::vector<int> none;
    const std::vector<int> three{7, 8, 9};
    EXPECT_FALSE(UtilitiesArrays::IsValid(none));
    EXPECT_TRUE(UtilitiesArrays::IsValid(three));
    EXPECT_FALSE(UtilitiesArrays::IsValidIndex(three, -1));
    EXPECT_TRUE(UtilitiesArrays::IsValidIndex(three, 2));
    EXPECT_FALSE(UtilitiesArrays::IsValidIndex(three, 3));
    // An empty array yields a default value, which for int is 0.
    EXPECT_EQ(UtilitiesArrays::GetRandom(none), 0);  // no read past an empty array
    std::vector<int> seen(3);
    // Subtracting 7 maps the values 7, 8 and 9 to the counters 0, 1 and 2. An even draw gives each
    // about 67 of the 200, so the limit of 30 leaves wide room for chance while still catching an
    // element that is rarely or never drawn.
    for (int i = 0; i < 200; ++i)
        ++seen[static_cast<size_t>(UtilitiesArrays::GetRandom(three) - 7)];
    for (int n : seen)
        EXPECT_GT(n, 30);
}

TEST_F(Attachments, FixedIndicesEquipOneOfEachKind) {
    auto scopes = Alternatives<Scope>("Scope", 2);
    auto muzzles = Alternatives<Muzzle>("Muzzle", 3);
    auto magazines = Alternatives<Magazine>("Magazine", 2);
    auto grips = Alternatives<Grip>("Grip", 2);
    auto* manager = Manager([&](WeaponAttachmentManager& m) {
        // The iterator pair converts element by element, so the target array may hold a different
        // reference type than Ref<Scope>. The magazines are assigned as a whole vector instead.
        m.scopeArray = {scopes.begin(), scopes.end()};
        m.scopeIndex = 1;
        m.muzzleArray = {muzzles.begin(), muzzles.end()};
        m.muzzleIndexRandom = false;
        m.muzzleIndex = 2;
        m.magazineArray = magazines;
        m.magazineIndexRandom = false;
        m.magazineIndex = 0;
        m.gripArray = {grips.begin(), grips.end()};
        m.gripIndexRandom = false;  // index -1: no grip
    });
    EXPECT_EQ(manager->GetEquippedScope(), scopes[1].get());
    EXPECT_EQ(manager->GetEquippedMuzzle(), muzzles[2].get());
    EXPECT_EQ(manager->GetEquippedMagazine(), magazines[0].get());
    EXPECT_EQ(manager->GetEquippedGrip(), nullptr);
    // No laser array was filled, so there is nothing to equip.
    EXPECT_EQ(manager->GetEquippedLaser(), nullptr);
    EXPECT_EQ(Active(scopes), "01");
    EXPECT_EQ(Active(muzzles), "001");
    EXPECT_EQ(Active(magazines), "10");
    // An index of -1 still acts on the array: both grips are hidden, unlike an empty array, where
    // there is nothing to hide.
    EXPECT_EQ(Active(grips), "00");
}

TEST_F(Attachments, RandomKindWithEmptyArrayEquipsNothingAndTouchesNothing) {
    auto defaultScope = Child(weapon_, "DefaultScope")->AddComponent<Scope>();
    // Only the default scope is set. The other kinds keep empty arrays and their initial settings,
    // so their getters must cope with having nothing to pick from.
    auto* manager = Manager([&](WeaponAttachmentManager& m) { m.scopeDefaultBehaviour = defaultScope; });
    EXPECT_EQ(manager->GetEquippedMuzzle(), nullptr);
    EXPECT_EQ(manager->GetEquippedMagazine(), nullptr);
    EXPECT_EQ(manager->GetEquippedLaser(), nullptr);
    EXPECT_EQ(manager->GetEquippedGrip(), nullptr);
    EXPECT_EQ(manager->GetEquippedScope(), defaultScope);
    EXPECT_TRUE(defaultScope->gameObject()->activeSelf());
}

TEST_F(Attachments, ScopeOutOfRangeFallsBackToTheDefaultShownOrHidden) {
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        auto scopes = Alternatives<Scope>(show ? "Shown" : "Hidden", 2);
        auto defaultScope = Child(weapon_, "Default")->AddComponent<Scope>();
        auto* manager = Manager([&](WeaponAttachmentManager& m) {
            m.scopeArray = {scopes.begin(), scopes.end()};
            // Past the end of a two-element array, so neither scope can be taken and the default
            // has to step in.
            m.scopeIndex = 5;
            m.scopeDefaultBehaviour = defaultScope;
            m.scopeDefaultShow = show;
        });
        EXPECT_EQ(manager->GetEquippedScope(), defaultScope);
        EXPECT_EQ(manager->GetEquippedScopeDefault(), defaultScope);
        // Being equipped and being visible are separate: with scopeDefaultShow false the default
        // is still returned, but its object is hidden.
        EXPECT_EQ(defaultScope->gameObject()->activeSelf(), show);
        EXPECT_EQ(Active(scopes), "00");
        // Removes the manager before the next pass adds its own, so the weapon never carries two
        // that would both switch child objects.
        DestroyImmediate(manager);
    }
}

TEST_F(Attachments, RandomScopeFromMinusOneSometimesGivesTheDefault) {
    auto scopes = Alternatives<Scope>("Scope", 2);
    auto defaultScope = Child(weapon_, "Default")->AddComponent<Scope>();
    int defaults = 0;
    int fromArray = 0;
    for (int seed = 0; seed < 60; ++seed) {
        // A fixed seed per pass makes the draws repeatable, so the counts at the end do not vary
        // between runs.
        Random::InitState(static_cast<uint64_t>(seed));
        auto* manager = Manager([&](WeaponAttachmentManager& m) {
            m.scopeArray = {scopes.begin(), scopes.end()};
            m.scopeIndexRandom = true;
            m.scopeDefaultBehaviour = defaultScope;
            m.scopeDefaultShow = false;
        });
        const bool isDefault = manager->GetEquippedScope() == defaultScope;
        (isDefault ? defaults : fromArray)++;
        // The manager writes the drawn index back to scopeIndex. With two scopes the possible
        // values are -1, 0 and 1, and -1 is the one that stands for the default.
        EXPECT_EQ(isDefault, manager->scopeIndex == -1);
        if (isDefault) {
            EXPECT_FALSE(defaultScope->gameObject()->activeSelf());
        }
        EXPECT_GE(manager->scopeIndex, -1);
        EXPECT_LT(manager->scopeIndex, 2);
        DestroyImmediate(manager);
    }
    // If the three results were equally likely, 60 seeds would give about 20 defaults and 40 array
    // scopes. Requiring more than 5 of each only proves that both outcomes really occur.
    EXPECT_GT(defaults, 5);
    EXPECT_GT(fromArray, 5);
}

TEST_F(Attachments, ChosenFromContent) {
    testsupport::AddContent("templates/Rifle.template.json", R"({
        "name": "Rifle",
        "components": [{"type": "Vellorin.Skelvane.WeaponAttachmentManager",
                        "scopeIndex": 0, "scopeArray": [{"ref": "scope"}],
                        "muzzleIndexRandom": false, "muzzleIndex": 1,
                        "muzzleArray": [{"ref": "m0"}, {"ref": "m1"}],
                        "magazineIndexRandom": false, "magazineArray": [{"ref": "mag"}]}],
        "children": [
            {"name": "Scope", "components": [{"type": "Vellorin.Skelvane.Scope", "id": "scope",
                                              "multiplierSpread": 0.5}]},
            {"name": "M0", "components": [{"type": "Vellorin.Skelvane.Muzzle", "id": "m0"}]},
            {"name": "M1", "components": [{"type": "Vellorin.Skelvane.Muzzle", "id": "m1"}]},
            {"name": "Mag", "components": [{"type": "Vellorin.Skelvane.Magazine", "id": "mag",
                                            "ammunitionTotal": 30}]}]})");
    // Each "ref" in the template must resolve to the component with that "id" on a child of this
    // copy before the manager chooses. If it did not, the getters below would return null.
    GameObject* rifle = Instantiate(testsupport::Template("templates/Rifle.template.json"));
    auto* manager = rifle->GetComponent<WeaponAttachmentManager>();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->GetEquippedScope());
    // A value from the JSON shows that the reference reached the loaded scope component.
    EXPECT_FLOAT_EQ(manager->GetEquippedScope()->GetMultiplierSpread(), 0.5f);
    ASSERT_TRUE(manager->GetEquippedMuzzle());
    EXPECT_EQ(manager->GetEquippedMuzzle()->gameObject()->name(), "M1");
    // M0 is found by name although it is inactive; index 1 selected M1 and hid it.
    EXPECT_FALSE(rifle->transform()->Find("M0")->gameObject()->activeSelf());
    ASSERT_TRUE(manager->GetEquippedMagazine());
    EXPECT_EQ(manager->GetEquippedMagazine()->GetAmmunitionTotal(), 30);
}

// A scope on a mesh with `materials` materials, swapping the one at `materialIndex`.
class ScopeMaterials : public Kit2Test {
  protected:
    // Builds the scope inactive so that its material fields are set before it wakes. Call it once
    // per test: original_ grows with each call and would no longer match the mesh.
    Scope* MakeScope(int materials, int materialIndex) {
        GameObject* scope = Child(nullptr, "Scope");
        scope->SetActive(false);
        auto* renderer = Child(scope, "Mesh")->AddComponent<MeshRenderer>();
        for (int i = 0; i < materials; ++i)
            original_.push_back(std::make_shared<Material>());
        renderer->SetSharedMaterials(original_);
        renderer_ = renderer;
        auto* s = scope->AddComponent<Scope>();
        s->materialIndex = materialIndex;
        s->materialHidden = hidden_.get();
        scope->SetActive(true);
        return s;
    }
    // Copies the span into a vector of shared pointers. Comparing two such vectors compares
    // identity, so a different Material in any slot counts as a change.
    std::vector<std::shared_ptr<Material>> Current() const {
        auto span = renderer_->sharedMaterials();
        return {span.begin(), span.end()};
    }

    // The fixture owns this asset; the scope receives only a raw pointer to it.
    std::unique_ptr<MaterialAsset> hidden_ = MaterialAsset::Create(std::make_shared<Material>());
    std::vector<std::shared_ptr<Material>> original_;
    Ref<MeshRenderer> renderer_;
};

TEST_F(ScopeMaterials, HiddenUntilAimedAndBackAfter) {
    Scope* scope = MakeScope(4, 3);
    Step();  // first frame: aiming stopped
    auto expected = original_;
    // Only slot 3, the last of the four, may differ; the other three must keep their own
    // materials.
    expected[3] = hidden_->material();
    EXPECT_EQ(Current(), expected);
    scope->OnAim();
    EXPECT_EQ(Current(), original_);
    scope->OnAimStop();
    EXPECT_EQ(Current(), expected);
}

TEST_F(ScopeMaterials, IndexBeyondTheMaterialsNeverChangesThem) {
    // Index 3 is one past the last of three materials. The first frame, aiming and stopping must
    // each leave the mesh alone instead of writing beyond the list.
    Scope* scope = MakeScope(3, 3);
    Step();
    scope->OnAim();
    scope->OnAimStop();
    EXPECT_EQ(Current(), original_);
}

TEST_F(Kit2Test, MuzzleFlashUnderTheSocketForItsDuration) {
    GameObject* particlesTemplate = Child(nullptr, "Flash");
    particlesTemplate->SetActive(false);
    auto* particles = particlesTemplate->AddComponent<ParticleSystem>();
    // Together with loop being off, this means particles can come only from Effect, so the count
    // checked later is exact.
    particles->playOnAwake = false;
    particles->loop = false;
    GameObject* lightTemplate = Child(nullptr, "FlashLight");
    lightTemplate->SetActive(false);
    auto* light = lightTemplate->AddComponent<Light>();

    GameObject* muzzleObject = Child(nullptr, "Muzzle");
    muzzleObject->SetActive(false);
    GameObject* socket = Child(muzzleObject, "Socket");
    socket->transform()->SetLocalPosition({0, 0, 1});
    auto* muzzle = muzzleObject->AddComponent<Muzzle>();
    muzzle->socket = socket->transform();
    muzzle->prefabFlashParticles = particles;
    muzzle->prefabFlashLight = light;
    muzzle->flashParticlesCount = 7;
    muzzle->flashLightDuration = 0.1f;
    muzzle->flashLightOffset = {0, 0.2f, 0};
    muzzleObject->SetActive(true);
    particlesTemplate->SetActive(true);  // copies are made active from inactive templates
    lightTemplate->SetActive(true);

    ParticleSystem* flash = muzzle->GetParticlesFire();
    Light* flashLight = muzzle->GetFlashLight();
    ASSERT_TRUE(flash && flashLight);
    // The muzzle must work on its own copy, so that firing never touches the shared template.
    EXPECT_NE(flash, particles);
    EXPECT_EQ(flash->transform()->parent(), socket->transform());
    EXPECT_EQ(flashLight->transform()->parent(), socket->transform());
    // The offset is relative to the socket: the light sits 0.2 above it, wherever the socket
    // itself is placed.
    EXPECT_EQ(flashLight->transform()->localPosition(), (Vector3{0, 0.2f, 0}));
    EXPECT_FALSE(flashLight->enabled());

    muzzle->Effect();
    EXPECT_EQ(flash->particleCount(), 7);
    EXPECT_TRUE(flashLight->enabled());
    // Half of the 0.1 second duration has passed, so the light is still on. The next step brings
    // the total to about 0.15 seconds, past its end.
    StepSeconds(0.05f);
    EXPECT_TRUE(flashLight->enabled());
    StepSeconds(0.1f);
    EXPECT_FALSE(flashLight->enabled());
}

}  // namespace
}  // namespace kit2test
