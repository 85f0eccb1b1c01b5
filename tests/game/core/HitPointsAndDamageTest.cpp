// Hit points and damage: the pool's rules and events, the switchable damage handler, the damage trigger,
// destroy-on-death and the designer-bound health events.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/combat/DamageHandler.h"
#include "game/core/combat/DamageTrigger.h"
#include "game/core/combat/DestroyOnDeath.h"
#include "game/core/combat/HealthController.h"
#include "game/core/combat/HealthControllerEvents.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace hptest {

// Counts designer-bound calls.
class Counter : public Behaviour {
    ENGINE_CLASS(Counter, Behaviour)
  public:
    int calls = 0;
    void Count() { ++calls; }
};
ENGINE_REGISTER(Counter, "HpTest.Counter") {
    // The content refers to the method by this string in its "handler" field, so the two must
    // match.
    r.Handler("Count", &Counter::Count);
}

namespace {

// Every event of a pool, in the order raised: "hp(50,100) reset death cdeath".
struct EventLog {
    std::string text;
    // The lambdas keep a pointer to this log and are not unsubscribed here, so the pool must raise
    // no event once the log is gone.
    explicit EventLog(HealthController& h) {
        h.HealthChangedEvent.Subscribe(
            [this](float hp, float max) { Add(fmt::format("hp({},{})", hp, max)); });
        h.ResetEvent.Subscribe([this] { Add("reset"); });
        h.DeathEvent.Subscribe([this] { Add("death"); });
        // The event passes the controller that died. Comparing it with the observed one makes a
        // wrong sender visible as "cdeath(other)" in the text.
        h.ControllerDeathEvent.Subscribe(
            [this, &h](HealthController* c) { Add(c == &h ? "cdeath" : "cdeath(other)"); });
    }
    void Add(const std::string& s) { text += (text.empty() ? "" : " ") + s; }
};

using testsupport::AddContent;

// Loads the objects as a scene and runs its first frame.
void LoadScene(const std::string& name, const std::string& objects) {
    // The objects argument is a complete JSON array and is inserted unquoted.
    AddContent("scenes/" + name + ".scene.json",
               R"({"name": ")" + name + R"(", "objects": )" + objects + "}");
    auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    ASSERT_TRUE(op->isDone() && !op->failed());
    // Self-initialising pools fill and damage handlers switch on during this frame, so the tests
    // can send hits as soon as this function returns.
    Engine::Step();  // the scene's first frame
}

}  // namespace

struct PoolRow {
    const char* name;
    float initMax;  // Init with this unless negative (then the pool stays uninitialised)
    std::function<void(HealthController&)> act;
    // The full text is compared, so an extra, missing or reordered event fails the row even when
    // the final points are right.
    const char* events;
    float hp;
    float max;
    bool dead;
};

TEST(HitPoints, PoolRules) {
    // The rows treat points and death as separate state: points may drop below 0, and a dead pool
    // may hold positive points. Only Reset and Init bring a dead pool back.
    const PoolRow rows[] = {
        {"0 damage changes nothing", 100, [](HealthController& h) { h.TakeDamage(0); }, "", 100, 100, false},
        {"negative damage changes nothing", 100, [](HealthController& h) { h.TakeDamage(-5); }, "", 100, 100,
         false},
        {"a hit lowers the points", 100, [](HealthController& h) { h.TakeDamage(30); }, "hp(70,100)", 70, 100,
         false},
        {"an overkill goes below 0, then death", 100, [](HealthController& h) { h.TakeDamage(150); },
         "hp(-50,100) death cdeath", -50, 100, true},
        {"a hit to exactly 0 kills", 100, [](HealthController& h) { h.TakeDamage(100); },
         "hp(0,100) death cdeath", 0, 100, true},
        {"a second lethal hit after death changes nothing", 100,
         [](HealthController& h) {
             // The first hit leaves 100 - 150 = -50. The second is ignored because the pool is
             // dead, so the points stay at -50 instead of falling to -200.
             h.TakeDamage(150);
             h.TakeDamage(150);
         },
         "hp(-50,100) death cdeath", -50, 100, true},
        {"Kill on a dead pool sets 0 and announces no second death", 100,
         [](HealthController& h) {
             h.TakeDamage(150);
             // Kill still moves the points from -50 to 0 and raises that change, but the death was
             // already announced and is not raised again.
             h.Kill();
         },
         "hp(-50,100) death cdeath hp(0,100)", 0, 100, true},
        {"Heal on a dead pool restores points but it stays dead and ignores hits", 100,
         [](HealthController& h) {
             h.Kill();
             // Healing gives 0 + 40 but leaves the death flag set, so the following hit of 10 is
             // ignored and the points stay at 40.
             h.Heal(40);
             h.TakeDamage(10);
         },
         "hp(0,100) death cdeath hp(40,100)", 40, 100, true},
        {"Heal caps at the maximum", 100,
         [](HealthController& h) {
             h.TakeDamage(30);
             // 70 + 500 is cut to the maximum of 100, and the change event carries the capped
             // value.
             h.Heal(500);
         },
         "hp(70,100) hp(100,100)", 100, 100, false},
        {"Heal of 0 or less is ignored", 100,
         [](HealthController& h) {
             h.Heal(0);
             h.Heal(-3);
         },
         "", 100, 100, false},
        {"SetMaxHp keeps the fraction", 100,
         [](HealthController& h) {
             h.TakeDamage(50);
             // The pool is at 50 of 100, a fraction of 0.5, so with a maximum of 200 it holds 100.
             // One event reports both new values.
             h.SetMaxHp(200);
         },
         "hp(50,100) hp(100,200)", 100, 200, false},
        {"SetMaxHp from a maximum of 0 fills to the new maximum, and the pool can die", -1,
         [](HealthController& h) {
             // With a maximum of 0 there is no fraction to keep, so the pool is filled to 80. The
             // hit of 80 then brings it to exactly 0 and kills it.
             h.SetMaxHp(80);
             h.TakeDamage(80);
         },
         "hp(80,80) hp(0,80) death cdeath", 0, 80, true},
        {"SetMaxHp from a negative maximum fills to the new maximum", -1,
         [](HealthController& h) {
             // Init takes even a negative maximum and sets the points to it as well. Points below
             // 0 raise no death here, because death follows from a hit or a Kill and not from
             // Init.
             h.Init(-10);
             h.SetMaxHp(50);
         },
         "hp(-10,-10) hp(50,50)", 50, 50, false},
        {"Reset raises the reset event before the change", 100,
         [](HealthController& h) {
             h.Kill();
             // Reset fills the pool and clears the death, which the hit after it proves: it counts
             // again and leaves 90.
             h.Reset();
             h.TakeDamage(10);
         },
         "hp(0,100) death cdeath reset hp(100,100) hp(90,100)", 90, 100, false},
        {"Init raises one change with the maximum twice, and revives", 100,
         [](HealthController& h) {
             h.Kill();
             // Unlike Reset, Init raises no reset event, and it replaces the maximum along with
             // the points.
             h.Init(80);
         },
         "hp(0,100) death cdeath hp(80,80)", 80, 80, false},
        {"an uninitialised pool dies of any positive hit", -1,
         [](HealthController& h) { h.TakeDamage(0.5f); }, "hp(-0.5,0) death cdeath", -0.5f, 0, true},
        {"a listener that heals during the change event prevents the death", 100,
         [](HealthController& h) {
             // The log subscribed first, so "hp(0,100)" is written before this heal raises
             // "hp(10,100)" from inside the same event. Death is decided on the points after the
             // listeners ran, and those are 10. The condition also stops the nested event from
             // healing again.
             h.HealthChangedEvent.Subscribe([&h](float hp, float) {
                 if (hp <= 0) h.Heal(10);
             });
             h.TakeDamage(100);
         },
         "hp(0,100) hp(10,100)", 10, 100, false},
    };
    for (const PoolRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own pool and keeps the pointer, so the name that they share does not
        // matter.
        auto* h = GameObject::Create("Pool")->AddComponent<HealthController>();
        if (row.initMax >= 0) h->Init(row.initMax);
        // The log is attached after Init, so the first fill is not part of the expected text. An
        // Init inside the row's own action is.
        EventLog log(*h);
        row.act(*h);
        EXPECT_EQ(log.text, row.events);
        EXPECT_FLOAT_EQ(h->Hp(), row.hp);
        EXPECT_FLOAT_EQ(h->MaxHp(), row.max);
        EXPECT_EQ(h->IsDeath(), row.dead);
    }
}

TEST(HitPoints, DebugDamageLogsEveryCallEvenIgnoredOnes) {
    auto* h = GameObject::Create("Noisy")->AddComponent<HealthController>();
    h->debugDamage = true;
    // The capture starts only after this, so it holds what the hits log and nothing from the
    // setup.
    h->Init(10);
    LogCapture logs;
    // A hit of 0 changes no points, yet it must leave a log line, so logging cannot depend on the
    // hit being accepted.
    h->TakeDamage(0);
    h->TakeDamage(4);
    EXPECT_EQ(logs.Count(LogLevel::Info, "Damage: 0"), 1);
    EXPECT_EQ(logs.Count(LogLevel::Info, "Damage: 4"), 1);
}

TEST(HitPoints, SelfInitialisationHappensOnTheFirstFrame) {
    LoadScene("Self", R"([{"name": "Npc", "components": [{"type": "HealthController", "_initSelf": true,
                                                          "_startHp": 30}]}])");
    auto* h = GameObject::Find("Npc")->GetComponent<HealthController>();
    EXPECT_FLOAT_EQ(h->Hp(), 30);
    EXPECT_FLOAT_EQ(h->MaxHp(), 30);

    // A copy made mid-game fills on its own first frame, with one change event.
    HealthController* copy = Instantiate(h);
    // Subscribing between the copy and its first frame is what lets the log hear the fill.
    EventLog log(*copy);
    // The source already stands at 30 of 30, but the copy starts with a maximum of 0: the current
    // state is not copied, and the start value fills it a frame later.
    EXPECT_FLOAT_EQ(copy->MaxHp(), 0);
    Engine::Step();
    EXPECT_EQ(log.text, "hp(30,30)");
}

struct HandlerRow {
    const char* name;
    bool afterFirstFrame;
    bool disabledByClient;
    int whileDisabled;  // OnDamageWhileDisabled raises
    float hp;
};

TEST(Damage, HandlerPassesHitsOnlyWhileOn) {
    // A hit of 30 on a pool of 100 leaves 70 when it passes and 100 when it is swallowed. A
    // swallowed hit raises the report, a passed one does not.
    const HandlerRow rows[] = {
        {"on: the hit reaches the pool", true, false, 0, 70},
        {"switched off by a client: swallowed and reported once", true, true, 1, 100},
        {"before its first frame it reads off: swallowed and reported once", false, false, 1, 100},
    };
    for (const HandlerRow& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject* go = GameObject::Create("Target");
        auto* health = go->AddComponent<HealthController>();
        health->Init(100);
        auto* handler = go->AddComponent<DamageHandler>();
        // The handler switches itself on during its first frame, so leaving this step out gives
        // the third row.
        if (row.afterFirstFrame) Engine::Step();
        // The argument stands for the client that switches the handler off, and the health
        // component plays that part here.
        if (row.disabledByClient) handler->Disable(health);
        int reported = 0;
        handler->OnDamageWhileDisabled.Subscribe([&] { ++reported; });
        handler->TakeDamage(30);
        EXPECT_EQ(reported, row.whileDisabled);
        EXPECT_FLOAT_EQ(health->Hp(), row.hp);
        // The target is removed at once so that the frames of later rows do not run it as well.
        DestroyImmediate(go);
    }
}

TEST(Damage, HandlerResolvesItsPoolOnceAndReportsAMissingOne) {
    GameObject* body = GameObject::Create("Body");
    auto* own = body->AddComponent<HealthController>();
    GameObject* player = GameObject::Create("Player");
    auto* playerHealth = player->AddComponent<HealthController>();
    own->Init(100);
    playerHealth->Init(100);
    auto* handler = body->AddComponent<DamageHandler>();
    // The custom pool is set before the first frame and the first hit, while the handler has not
    // yet settled on a pool.
    handler->SetCustomHealthController(playerHealth);
    Engine::Step();

    handler->TakeDamage(10);
    EXPECT_FLOAT_EQ(playerHealth->Hp(), 90) << "the custom pool wins over the own one";
    EXPECT_FLOAT_EQ(own->Hp(), 100);
    // By now the handler has resolved its pool, so this call has no effect on where hits go: the
    // next 10 takes the player from 90 to 80.
    handler->SetCustomHealthController(own);
    handler->TakeDamage(10);
    EXPECT_FLOAT_EQ(playerHealth->Hp(), 80) << "the resolved pool is kept";
    EXPECT_TRUE(handler->IsActive());
    // The handler itself stays switched on, so a false answer afterwards comes from the state of
    // the pool.
    playerHealth->Kill();
    EXPECT_FALSE(handler->IsActive()) << "a dead pool";

    // No pool anywhere: IsActive reports the content error and answers false; a hit is lost, not a crash.
    GameObject* bare = GameObject::Create("Bare");
    auto* lonely = bare->AddComponent<DamageHandler>();
    Engine::Step();
    LogCapture logs;
    EXPECT_FALSE(lonely->IsActive());
    EXPECT_TRUE(logs.Has(LogLevel::Error, "DamageHandler has no HealthController"));
    // Clearing removes the error from IsActive, so the next check can only be met by a message
    // from the hit.
    logs.Clear();
    lonely->TakeDamage(5);
    EXPECT_TRUE(logs.Has(LogLevel::Error, "the hit is lost"));
}

struct TriggerRow {
    const char* name;
    const char* tag;
    bool withHandler;
    int entries;
    float hp;
    int events;
};

TEST(Damage, TriggerHurtsTaggedObjectsOncePerEntry) {
    // Each accepted entry costs 20, so two entries leave 100 - 40 = 60 and raise the designer
    // event twice. A rejected one must leave both numbers untouched.
    const TriggerRow rows[] = {
        {"each entry hurts: twice in, twice hurt", "Npc", true, 2, 60, 2},
        {"a tag not listed is left alone", "Prop", true, 1, 100, 0},
        {"an object without a damage handler is left alone", "Npc", false, 1, 100, 0},
    };
    for (const TriggerRow& row : rows) {
        SCOPED_TRACE(row.name);
        ResetEngineForTests();
        // The tags are defined after the reset and before the scene that uses them is loaded.
        Tags::Define("Npc");
        Tags::Define("Prop");
        // The victim has a health pool in each row. Leaving out only the DamageHandler shows that
        // the trigger goes through the handler and does not reach for the pool directly.
        LoadScene("Trigger", std::string(R"([
          {"id": "counter", "name": "Counter", "components": [{"type": "HpTest.Counter"}]},
          {"name": "Spikes", "components": [{"type": "DamageTrigger", "_tags": ["Player", "Npc"], "_damage": 20,
             "isPlayer": true, "onDamageEvent": [{"target": {"ref": "counter"}, "handler": "Count"}]}]},
          {"name": "Victim", "tag": ")") +
                                 row.tag + R"(", "components": [
             {"type": "HealthController", "_initSelf": true, "_startHp": 100})" +
                                 (row.withHandler ? R"(, {"type": "DamageHandler"})" : "") + "]}]");
        auto* trigger = GameObject::Find("Spikes")->GetComponent<DamageTrigger>();
        GameObject* victim = GameObject::Find("Victim");
        // Entries are reported by calling the trigger directly, so the test needs no colliders or
        // movement.
        for (int i = 0; i < row.entries; ++i)
            trigger->HurtEntered(victim);
        EXPECT_FLOAT_EQ(victim->GetComponent<HealthController>()->Hp(), row.hp);
        EXPECT_EQ(GameObject::Find("Counter")->GetComponent<Counter>()->calls, row.events);
    }
}

TEST(Damage, DestroyOnDeathWaitsItsDelayOfGameTime) {
    LoadScene("Doomed", R"([{"name": "Npc", "components": [
        {"type": "HealthController", "_initSelf": true, "_startHp": 10},
        {"type": "DestroyOnDeath", "_delay": 0.1}]}])");
    // The reference turns false once the object is destroyed, so it can still be tested
    // afterwards, which a raw pointer could not.
    Ref<GameObject> npc(GameObject::Find("Npc"));
    npc->GetComponent<HealthController>()->TakeDamage(10);
    // The delay of 0.1 must end after the fourth and by the eighth frame. A different frame length
    // or delay would need new counts here.
    Engine::Steps(4);
    EXPECT_TRUE(npc) << "still there during the delay";
    Engine::Steps(4);
    EXPECT_FALSE(npc);
}

TEST(Damage, HealthEventsForwardUntilTheForwarderIsDestroyed) {
    // Both events are bound to the same counter, so its count is the sum of changes and deaths.
    LoadScene("Forward", R"([
        {"id": "counter", "name": "Counter", "components": [{"type": "HpTest.Counter"}]},
        {"id": "npc", "name": "Npc", "components": [{"type": "HealthController", "_initSelf": true, "_startHp": 10}]},
        {"name": "Events", "components": [{"type": "HealthControllerEvents", "healthController": {"ref": "npc"},
           "OnDeath": [{"target": {"ref": "counter"}, "handler": "Count"}],
           "OnHealthChanged": [{"target": {"ref": "counter"}, "handler": "Count"}]}]}])");
    auto* health = GameObject::Find("Npc")->GetComponent<HealthController>();
    auto* counter = GameObject::Find("Counter")->GetComponent<Counter>();
    // The pool fills itself in the scene's first frame, and the forwarder was subscribed early
    // enough to pass that change on.
    int afterInit = counter->calls;
    EXPECT_EQ(afterInit, 1) << "the first-frame initialisation is a change";
    // 10 - 10 = 0 is lethal, so this one hit raises two forwarded events.
    health->TakeDamage(10);
    EXPECT_EQ(counter->calls, afterInit + 2) << "a change, then the death";
    DestroyImmediate(GameObject::Find("Events"));
    // Reset raises a change event, which would increase the count if the destroyed forwarder were
    // still listening.
    health->Reset();
    EXPECT_EQ(counter->calls, afterInit + 2);
    // An empty subscriber list shows that the forwarder removed its subscription on destruction
    // and did not merely stop reacting.
    EXPECT_EQ(health->HealthChangedEvent.subscriberCount(), 0u);
}

}  // namespace hptest
