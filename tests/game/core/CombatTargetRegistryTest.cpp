// The combat-target registry: registration with the component, the skip rules of the nearest-target
// search and the counts, chaser caps, and the search against the plain walk over random registries.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "game/core/combat/ChaserWithHealth.h"
#include "game/core/combat/CombatTarget.h"
#include "game/core/combat/CombatTargetStaticFunctions.h"
#include "game/core/combat/CombatTargetsHolder.h"
#include "tests/game/core/LinearNearestTarget.h"

using namespace engine;

namespace {

// A target object: pool, target, placed and sided. Its first frame has not run yet.
CombatTarget* MakeTarget(const std::string& name, Vector3 position, bool ally = false) {
    // Placing and filling the object does not make it findable. Callers step the engine before
    // they search, except where a row is about a target that has had no frame yet.
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    // The pool goes on before the target component and is already filled, so a living pool is
    // there when the target's first frame subscribes to its death. The tests reach the same pool
    // later through GetComponent.
    go->AddComponent<HealthController>()->Init(100);
    auto* target = go->AddComponent<CombatTarget>();
    // The side is set after the component was added, so an ally made here is already registered
    // when its side is given. The registry has to follow such a change, not just read the side
    // once.
    target->SetIsAlly(ally);
    return target;
}

ChaserWithHealth* MakeChaser() {
    GameObject* go = GameObject::Create("Chaser");
    auto* health = go->AddComponent<HealthController>();
    health->Init(10);
    go->SetActive(false);  // set the pool before the chaser starts listening
    auto* chaser = go->AddComponent<ChaserWithHealth>();
    // The object is inactive at this point, so the pool is in place when the activation below
    // starts the chaser. Killing this pool is how a test makes the chaser leave a target's list.
    chaser->healthController = health;
    go->SetActive(true);
    return chaser;
}

// A null target becomes "none", so a row can state that nothing is found as a plain string, and a
// failed comparison prints names, not pointers.
const char* NameOf(const CombatTarget* t) {
    return t ? t->gameObject()->name().c_str() : "none";
}

}  // namespace

// One case of the table: build fills a fresh registry, side and chaseable go into the query, and
// nearest and enemies are the expected answers.
struct SearchRow {
    const char* name;
    // Builds the registry (frames may be stepped inside) and asks; returns the asker's client target.
    std::function<CombatTarget*()> build;
    // True asks for allies and false for enemies. The rows here all ask for enemies, and allies
    // appear in them as candidates that must be passed over.
    bool side;
    bool chaseable;
    const char* nearest;
    int enemies;  // GetCount(false)
};

// Each row is checked in three ways: the name of the target found, the identity of that target
// against the plain walk, and the enemy count. The count is checked separately because search and
// count skip different targets.
TEST(CombatTargets, SearchAndCountRules) {
    const Vector3 origin{0, 0, 0};
    const SearchRow rows[] = {
        {"an empty registry has no nearest target", [] { return nullptr; }, false, false, "none", 0},
        {"the nearest of the asked side",
         [] {
             // The farther enemy is registered first, so taking the first match would fail. The
             // ally at distance 1 is closer than both enemies at 3 and 10, yet it is neither
             // returned nor part of the count of 2.
             MakeTarget("far", {10, 0, 0});
             MakeTarget("near", {0, 0, 3});
             MakeTarget("ally", {1, 0, 0}, true);
             Engine::Step();
             return nullptr;
         },
         false, false, "near", 2},
        {"at equal distance the earlier registered wins",
         [] {
             // Both targets are 5 away from the origin, on opposite sides, so distance cannot
             // decide and the registration order does.
             MakeTarget("first", {0, 5, 0});
             MakeTarget("second", {0, -5, 0});
             Engine::Step();
             return nullptr;
         },
         false, false, "first", 2},
        {"re-enabling moves a target to the end of the registration order",
         [] {
             CombatTarget* first = MakeTarget("first", {0, 5, 0});
             MakeTarget("second", {0, -5, 0});
             Engine::Step();
             // The qualified call is the component's own enabled switch, not the target's Disable
             // toggle. Switching off takes the target out of the registry and switching on appends
             // it, so the order becomes second, first, and the tie at 5 goes to "second".
             first->Behaviour::SetEnabled(false);
             first->Behaviour::SetEnabled(true);
             return nullptr;
         },
         false, false, "second", 2},
        {"the client itself is never returned, even as the only candidate",
         [] {
             // The asker stands at distance 0 and would win any search. Leaving it out applies to
             // the search alone, so the count is still 1.
             CombatTarget* self = MakeTarget("self", {0, 0, 0});
             Engine::Step();
             return self;
         },
         false, false, "none", 1},
        {"a target created this frame is registered and counted but not found",
         [] {
             // No step follows, so the target has not had its first frame: the count already
             // includes it, the search does not.
             MakeTarget("new", {1, 0, 0});
             return nullptr;
         },
         false, false, "none", 1},
        {"a target toggled off is not found but still counts",
         [] {
             CombatTarget* off = MakeTarget("off", {1, 0, 0});
             MakeTarget("on", {9, 0, 0});
             Engine::Step();
             // The toggled target is at 1 and the other at 9, so a search that ignored the toggle
             // would return "off". The count stays at 2, unlike in the rows for dead and
             // invulnerable targets.
             off->Disable(off->GetComponent<HealthController>());
             return nullptr;
         },
         false, false, "on", 2},
        {"an invulnerable target is neither found nor counted",
         [] {
             // The flag is set before the first frame and has to survive it, because the step
             // comes afterwards.
             MakeTarget("shielded", {1, 0, 0})->SetInvulnerable(true);
             MakeTarget("plain", {9, 0, 0});
             Engine::Step();
             return nullptr;
         },
         false, false, "plain", 1},
        {"a dead target is neither found nor counted",
         [] {
             CombatTarget* dead = MakeTarget("dead", {1, 0, 0});
             MakeTarget("alive", {9, 0, 0});
             Engine::Step();
             // The kill comes after the step because the target subscribes to its pool's death on
             // its first frame.
             dead->GetComponent<HealthController>()->Kill();
             return nullptr;
         },
         false, false, "alive", 1},
        {"a reset brings a dead target back",
         [] {
             CombatTarget* t = MakeTarget("revived", {1, 0, 0});
             Engine::Step();
             t->GetComponent<HealthController>()->Kill();
             // No step follows the reset: the target is found and counted again as soon as the
             // call returns.
             t->GetComponent<HealthController>()->Reset();
             return nullptr;
         },
         false, false, "revived", 1},
        {"Init raises no reset, so the target stays dead",
         [] {
             CombatTarget* t = MakeTarget("stillDead", {1, 0, 0});
             Engine::Step();
             t->GetComponent<HealthController>()->Kill();
             // The pool holds health again, but the target follows the death and reset events, not
             // the amount, so both search and count leave it out.
             t->GetComponent<HealthController>()->Init(50);
             return nullptr;
         },
         false, false, "none", 0},
        {"a target that changed sides is found on its new side",
         [] {
             // The target is registered as an ally before it changes sides. "loyal" stays an ally,
             // which is why one enemy is counted and not two.
             MakeTarget("turncoat", {1, 0, 0}, true)->SetIsAlly(false);
             MakeTarget("loyal", {2, 0, 0}, true);
             Engine::Step();
             return nullptr;
         },
         false, false, "turncoat", 1},
        {"a disabled component leaves the registry",
         [] {
             MakeTarget("gone", {1, 0, 0})->Behaviour::SetEnabled(false);
             Engine::Step();
             return nullptr;
         },
         false, false, "none", 0},
        {"a full chaser list is skipped only when chaseability is asked",
         [] {
             CombatTarget* busy = MakeTarget("busy", {1, 0, 0});
             busy->hasMaxChasers = true;
             // A cap of 1 with one chaser makes the list full. The query asks for chaseability, so
             // "busy" at 1 is passed over for "free" at 5, while the count ignores chasers and
             // gives 2.
             busy->maxChasers = 1;
             busy->AddChaser(MakeChaser());
             MakeTarget("free", {5, 0, 0});
             Engine::Step();
             return nullptr;
         },
         false, true, "free", 2},
        {"moving targets are seen where they are now",
         [] {
             MakeTarget("mover", {50, 0, 0});
             MakeTarget("still", {5, 0, 0});
             Engine::Step();
             // The move from 50 to 1 happens after the last step, so a position remembered from
             // that frame would wrongly give "still" at 5.
             GameObject::Find("mover")->transform()->SetPosition({1, 0, 0});
             return nullptr;
         },
         false, false, "mover", 2},
    };
    for (const SearchRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The registry is static, so without this reset the targets of earlier rows would still be
        // found and counted. It must come before build.
        ResetEngineForTests();
        CombatTarget* client = row.build();
        CombatTarget* found = CombatTargetsHolder::GetNearestTarget(origin, row.side, client, row.chaseable);
        EXPECT_STREQ(NameOf(found), row.nearest);
        EXPECT_EQ(found, gametest::LinearNearestTarget(origin, row.side, client, row.chaseable));
        EXPECT_EQ(CombatTargetsHolder::GetCount(false), row.enemies);
    }
}

// Each listener runs a search from inside the event. If the state changed after the event was
// raised, the four answers would come out reversed: t, none, t, none.
TEST(CombatTargets, ListenersOfAChangeAlreadySeeTheNewState) {
    CombatTarget* t = MakeTarget("t", {1, 0, 0});
    auto* health = t->GetComponent<HealthController>();
    Engine::Step();
    std::vector<std::string> seen;
    auto look = [&] {
        seen.push_back(NameOf(CombatTargetsHolder::GetNearestTarget({}, false, nullptr, false)));
    };
    t->OnToggled.Subscribe([&](bool) { look(); });
    health->DeathEvent.Subscribe(look);
    health->ResetEvent.Subscribe(look);
    t->Disable(health);
    // Enable is given the same object as Disable was, which takes back that switch-off.
    t->Enable(health);
    health->Kill();
    health->Reset();
    // The target's own death subscription was made on its first frame, before these listeners.
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "t", "none", "t"}));
}

TEST(CombatTargets, ChaserCapFollowsChasersDyingOrBeingDestroyed) {
    CombatTarget* target = MakeTarget("target", {0, 0, 0});
    EXPECT_TRUE(target->CanBeChased()) << "without a cap";
    target->hasMaxChasers = true;
    target->maxChasers = 2;
    Engine::Step();
    ChaserWithHealth* a = MakeChaser();
    ChaserWithHealth* b = MakeChaser();
    ChaserWithHealth* c = MakeChaser();
    // With a cap of 2, the repeated and the null chaser leave the count at 1, b brings it to 2,
    // and c is refused. A refused chaser is not kept waiting, so c has to be added again once a
    // place is free.
    target->AddChaser(a);
    target->AddChaser(a);  // already listed
    target->AddChaser(nullptr);
    EXPECT_EQ(target->chaserCount(), 1);
    target->AddChaser(b);
    target->AddChaser(c);  // over the cap
    EXPECT_EQ(target->chaserCount(), 2);
    EXPECT_FALSE(target->CanBeChased());
    EXPECT_FALSE(CombatTargetsHolder::GetNearestTarget({}, false, nullptr, true));
    EXPECT_EQ(CombatTargetsHolder::GetNearestTarget({}, false, nullptr, false), target);

    // A death frees the place at once, with no step in between, and the search for chaseable
    // targets sees it immediately.
    a->healthController->Kill();
    EXPECT_EQ(target->chaserCount(), 1) << "a chaser whose pool dies leaves";
    EXPECT_TRUE(target->CanBeChased());
    EXPECT_EQ(CombatTargetsHolder::GetNearestTarget({}, false, nullptr, true), target);

    target->AddChaser(c);
    EXPECT_FALSE(target->CanBeChased());
    // Destroy is deferred, unlike the kill above, so the engine has to step before the list is
    // checked.
    Destroy(c->gameObject());
    Engine::Step();
    EXPECT_EQ(target->chaserCount(), 1) << "a destroyed chaser leaves";
    EXPECT_TRUE(target->CanBeChased());

    // b is still listed here. With the flag off the number is not consulted, so even a maximum of
    // 0 does not block chasing.
    target->hasMaxChasers = false;
    target->maxChasers = 0;
    EXPECT_TRUE(target->CanBeChased()) << "no cap: always chaseable, whatever is listed";
}

TEST(CombatTargets, StaticHelpers) {
    CombatTarget* a = MakeTarget("a", {0, 0, 0});
    CombatTarget* b = MakeTarget("b", {3, 4, 0});
    a->_radius = 1;
    b->_radius = 1.5f;
    EXPECT_FALSE(CombatTargetStaticFunctions::IsValid(a)) << "off before its first frame";
    Engine::Step();
    EXPECT_TRUE(CombatTargetStaticFunctions::IsValid(a));
    // The centres are 5 apart (3, 4, 0), and the radii 1 and 1.5 are taken off, which leaves 2.5.
    EXPECT_FLOAT_EQ(CombatTargetStaticFunctions::DistanceTo(*a, *b), 2.5f);

    GameObject* aim = GameObject::Create("aim");
    // The aim point is 1 away from b, and 1 less the radii of 2.5 would be -1.5, so the result is
    // held at 0. Measured from a's own transform it would still be 2.5, which shows that the aim
    // point is used.
    aim->transform()->SetPosition({3, 4, 1});
    a->_aimTarget = aim->transform();
    EXPECT_FLOAT_EQ(CombatTargetStaticFunctions::DistanceTo(*a, *b), 0) << "overlapping: 0, never negative";
    EXPECT_EQ(a->AimTarget(), aim->transform());
    EXPECT_EQ(a->Position(), (Vector3{0, 0, 0})) << "the own transform, not the aim point";

    b->SetInvulnerable(true);
    EXPECT_FALSE(CombatTargetStaticFunctions::IsValid(b));
    EXPECT_FALSE(CombatTargetStaticFunctions::IsValid(nullptr));
    // The reference is taken while the target is alive. After the destroy the raw pointer must not
    // be used, so the check goes through the reference.
    Ref<CombatTarget> ar(a);
    DestroyImmediate(a->gameObject());
    EXPECT_FALSE(CombatTargetStaticFunctions::IsValid(ar.get()));
}

TEST(CombatTargets, DamageHandlerIsTheSetOneOrTheFirstBelow) {
    CombatTarget* t = MakeTarget("t", {0, 0, 0});
    GameObject* body = GameObject::Create("body");
    // The handler sits on a child object, so the lookup has to go below the target's own object.
    body->transform()->SetParent(t->transform());
    auto* below = body->AddComponent<DamageHandler>();
    EXPECT_EQ(t->GetDamageHandler(), below);
    GameObject* car = GameObject::Create("car");
    auto* custom = car->AddComponent<DamageHandler>();
    // The custom handler belongs to an unrelated object and still wins over the one found below.
    t->SetCustomDamageHandler(custom);
    EXPECT_EQ(t->GetDamageHandler(), custom);
}

// Random registries: positions on a coarse grid (so ties happen), both sides, dead, invulnerable, toggled
// off, not yet started, capped, re-registered, moved; random askers. The holder must answer exactly as
// the plain walk.
TEST(CombatTargets, SearchAnswersAsThePlainWalkOverRandomRegistries) {
    // The fixed seed makes a rerun of the same build draw the same registries, so a reported
    // registry and query number can be reached again. An added or removed draw changes all that
    // follow.
    std::mt19937 rng(1234);
    auto coin = [&](int percent) { return int(rng() % 100) < percent; };
    // Coordinates are whole numbers from -4 to 4.
    auto coord = [&] { return float(int(rng() % 9) - 4); };
    int compared = 0, found = 0;
    for (int registry = 0; registry < 40; ++registry) {
        ResetEngineForTests();
        std::vector<CombatTarget*> targets;
        int count = int(rng() % 40);
        for (int i = 0; i < count; ++i)
            targets.push_back(MakeTarget("t" + std::to_string(i), {coord(), coord(), coord()}, coin(40)));
        Engine::Step();
        for (CombatTarget* t : targets) {
            if (coin(10)) t->GetComponent<HealthController>()->Kill();
            if (coin(10)) t->SetInvulnerable(true);
            if (coin(10)) t->Disable(t->GetComponent<HealthController>());
            if (coin(10)) t->SetIsAlly(!t->IsAlly());
            if (coin(10)) {
                t->Behaviour::SetEnabled(false);
                // Seven in ten of the disabled targets come back at the end of the registration
                // order, and the rest stay out of the registry.
                if (coin(70)) t->Behaviour::SetEnabled(true);
            }
            if (coin(20)) {
                t->hasMaxChasers = true;
                // The cap is 0 or 1 and at most one chaser is offered, so full lists are common.
                t->maxChasers = int(rng() % 2);
                if (coin(50)) t->AddChaser(MakeChaser());
            }
        }
        // No step follows in this registry, so these four stay without a first frame through all
        // its queries.
        for (int i = 0; i < 4; ++i)
            targets.push_back(MakeTarget("late" + std::to_string(i), {coord(), 0, coord()}));
        // The changes between queries are not followed by a step either, so the holder must answer
        // from the current state each time.
        for (int query = 0; query < 60; ++query) {
            if (!targets.empty() && coin(30))
                targets[rng() % targets.size()]->transform()->SetPosition({coord(), coord(), coord()});
            if (!targets.empty() && coin(20)) {
                // Votes, deaths and revivals between queries.
                CombatTarget* t = targets[rng() % targets.size()];
                auto* health = t->GetComponent<HealthController>();
                switch (rng() % 4) {
                    case 0:
                        t->Toggle(health);
                        break;
                    case 1:
                        health->Kill();
                        break;
                    case 2:
                        health->Reset();
                        break;
                    case 3:
                        t->SetInvulnerable(!t->IsInvulnerable());
                        break;
                }
            }
            Vector3 at{coord(), coord(), coord()};
            bool side = coin(50);
            CombatTarget* client = !targets.empty() && coin(50) ? targets[rng() % targets.size()] : nullptr;
            bool chaseable = coin(50);
            CombatTarget* expected = gametest::LinearNearestTarget(at, side, client, chaseable);
            ASSERT_EQ(CombatTargetsHolder::GetNearestTarget(at, side, client, chaseable), expected)
                << "registry " << registry << " query " << query;
            ASSERT_EQ(CombatTargetsHolder::GetCount(side), gametest::LinearCount(side));
            ++compared;
            if (expected) ++found;
        }
    }
    // All 2400 queries (40 registries of 60) are compared, so more than 800 must find a target.
    // Otherwise the two searches could agree merely by returning null.
    EXPECT_GT(found, compared / 3) << "the random registries should usually have an answer";
}
