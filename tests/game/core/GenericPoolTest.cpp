// Generic pools (ring and take-return) and the slot provider, filled from content templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/log/LogCapture.h"
#include "game/core/pool/QueuePool.h"
#include "game/core/pool/SlotsProvider.h"
#include "game/core/pool/TakeReturnPool.h"
#include "tests/support/ContentHelpers.h"

using namespace engine;

namespace generictest {

// An empty component that gives the pools and the slot provider a type to hold. The default name
// of its copies, "Marker(Clone)", is what the slot test looks for.
class Marker : public Behaviour {
    ENGINE_CLASS(Marker, Behaviour)
};
class MarkerPool : public TakeReturnPool<Marker> {
    ENGINE_CLASS(MarkerPool, TakeReturnPool<Marker>)
};
// This pool holds whole objects, while the marker pools hold a component on each object, so both
// kinds of element are covered.
class ObjectRing : public QueuePool<GameObject> {
    ENGINE_CLASS(ObjectRing, QueuePool<GameObject>)
};
class MarkerSlots : public SlotsProvider<Marker> {
    ENGINE_CLASS(MarkerSlots, SlotsProvider<Marker>)
};

ENGINE_REGISTER(Marker, "GenericTest.Marker") {}
ENGINE_REGISTER(MarkerPool, "GenericTest.MarkerPool") {}
ENGINE_REGISTER(ObjectRing, "GenericTest.ObjectRing") {}
ENGINE_REGISTER(MarkerSlots, "GenericTest.MarkerSlots") {}

namespace {

using testsupport::AddContent;

void LoadScene(const std::string& name) {
    // The load advances only while frames run, so the loop steps the engine until it is done, for
    // at most 10 frames.
    auto op = SceneManager::LoadSceneAsync(name, LoadSceneMode::Single);
    for (int i = 0; i < 10 && !op->isDone(); ++i)
        Engine::Step();
    // A load can be done and still have failed, so both are checked. The assertion leaves only
    // this helper, and the calling test carries on after it.
    ASSERT_TRUE(op->isDone() && !op->failed()) << name;
}

// One scene holding a pool component with the given fields, its parent "Holder" at (1, 2, 3), and a
// second marker pool "Other".
void LoadPoolScene(const std::string& poolComponent) {
    AddContent("templates/Marker.template.json",
               R"({"name": "Marker", "components": [{"type": "GenericTest.Marker"}]})");
    // "Other" is in each of these scenes so that a test has an instance that its own pool did not
    // create. The component text is inserted as a whole JSON object.
    AddContent("scenes/Pool.scene.json", R"({"name": "Pool", "objects": [
      {"id": "holder", "name": "Holder", "position": [1, 2, 3]},
      {"name": "Pool", "components": [)" + poolComponent +
                                             R"(]},
      {"name": "Other", "components": [{"type": "GenericTest.MarkerPool", "poolSize": 1,
         "poolObjectTemplate": {"template": "templates/Marker.template.json"}}]}]})");
    LoadScene("Pool");
}

template <class P>
P* PoolNamed(const char* name) {
    // The object has to exist in the loaded scene, because the result of Find is used without a
    // check. The component lookup itself may give null.
    return GameObject::Find(name)->GetComponent<P>();
}

}  // namespace

TEST(GenericPool, RingHandsOutInCreationOrderForever) {
    LoadPoolScene(R"({"type": "GenericTest.ObjectRing", "poolSize": 3, "poolParent": {"ref": "holder"},
                      "poolObjectTemplate": {"template": "templates/Marker.template.json"}})");
    ObjectRing* ring = PoolNamed<ObjectRing>("Pool");
    const auto& all = ring->GetAllPoolObjects();
    ASSERT_EQ(all.size(), 3u);
    std::vector<GameObject*> got;
    // Seven requests on a ring of three pass the end twice: 0 1 2, 0 1 2, then 0 again. Nothing is
    // given back in between, so the ring reuses instances that are still handed out.
    for (int i = 0; i < 7; ++i)
        got.push_back(ring->GetNextObject());
    std::vector<GameObject*> a{all[0].get(), all[1].get(), all[2].get()};
    EXPECT_EQ(got, (std::vector<GameObject*>{a[0], a[1], a[2], a[0], a[1], a[2], a[0]}));
    EXPECT_EQ(a[0]->transform()->parent(), ring->GetPoolParent());
    // The parent stands at (1, 2, 3), so a world position of zero shows that the instance did not
    // take over the parent's place. The next test sets spawnInLocalPosition and gets (1, 2, 3)
    // instead.
    EXPECT_EQ(a[0]->transform()->position(), Vector3::zero()) << "at the world origin by default";
}

TEST(GenericPool, TakeReturnLendsMostRecentlyFreedAndRefusesStrangers) {
    LoadPoolScene(R"({"type": "GenericTest.MarkerPool", "poolSize": 2, "poolParent": {"ref": "holder"},
                      "spawnInLocalPosition": true,
                      "poolObjectTemplate": {"template": "templates/Marker.template.json"}})");
    MarkerPool* pool = PoolNamed<MarkerPool>("Pool");
    MarkerPool* other = PoolNamed<MarkerPool>("Other");
    const auto& all = pool->GetAllPoolObjects();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->transform()->position(), (Vector3{1, 2, 3})) << "at the parent's position";

    struct Row {
        const char* name;
        std::function<void()> act;
        int free;
    };
    // One variable serves the whole sequence, so each row sees what the previous take left in it.
    Marker* taken = nullptr;
    LogCapture logs;
    // The rows are steps of one story and depend on their order. Starting from 2 free instances,
    // the free count runs 1, 0, 0, 0, 0, 1, 0.
    const Row rows[] = {
        {"a take gets the last instance pushed",
         [&] {
             // The free instances work as a stack: the fill pushes all[0] and then all[1], so
             // all[1] comes out first.
             EXPECT_TRUE(pool->TakeObject(taken));
             EXPECT_EQ(taken, all[1].get());
         },
         1},
        {"the second take gets the other",
         [&] {
             EXPECT_TRUE(pool->TakeObject(taken));
             EXPECT_EQ(taken, all[0].get());
         },
         0},
        {"an empty pool warns and gives none",
         [&] {
             EXPECT_FALSE(pool->TakeObject(taken));
             // The variable still held all[0] from the row before, so null here means that a
             // failed take overwrites it.
             EXPECT_EQ(taken, nullptr);
             EXPECT_TRUE(logs.Has(LogLevel::Warning, "No free objects available!"));
         },
         0},
        {"an instance of another pool is ignored",
         [&] { pool->ReturnObject(other->GetAllPoolObjects()[0].get()); }, 0},
        {"a missing object is ignored", [&] { pool->ReturnObject(nullptr); }, 0},
        {"a returned instance is free again", [&] { pool->ReturnObject(all[1].get()); }, 1},
        {"and is the next one taken",
         [&] {
             // This closes the cycle: all[1] was given back in the row before and is the only free
             // instance, so the pool is empty again afterwards.
             EXPECT_TRUE(pool->TakeObject(taken));
             EXPECT_EQ(taken, all[1].get());
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.act();
        // Checking the count after each step also catches a refused return that would still have
        // changed it.
        EXPECT_EQ(pool->freeCount(), row.free);
    }
}

TEST(GenericPool, SpreadFillStartsWithOneInstanceAtOnce) {
    AddContent("templates/Marker.template.json",
               R"({"name": "Marker", "components": [{"type": "GenericTest.Marker"}]})");
    AddContent("templates/SpreadPool.template.json", R"({"name": "SpreadPool", "components": [
      {"type": "GenericTest.MarkerPool", "poolSize": 3, "optimizeInitialization": true,
       "poolObjectTemplate": {"template": "templates/Marker.template.json"}}]})");
    std::string error;
    // The pool comes from a template instead of a scene, so the test can create it between frames
    // and look at it before the next frame runs.
    GameObject* proto = ContentDatabase::FindTemplate("templates/SpreadPool.template.json", error);
    ASSERT_TRUE(proto) << error;
    MarkerPool* pool = Instantiate(proto)->GetComponent<MarkerPool>();
    // With optimizeInitialization set, only the first of the three instances is made at creation,
    // and the rest follow one per frame: 1, then 2, then 3.
    EXPECT_EQ(pool->GetAllPoolObjects().size(), 1u) << "one right after creation";
    Engine::Steps(2);  // poolSize - 1 further frames
    EXPECT_EQ(pool->GetAllPoolObjects().size(), 3u);
    Marker* taken = nullptr;
    // The filled pool must also lend, so the instances have to be free and not merely listed.
    EXPECT_TRUE(pool->TakeObject(taken));
}

// Slots: five exist, then a request; the survivors and the order of the parent's children are checked.
struct SlotRow {
    const char* name;
    // Inserted into the scene unquoted, so it must be valid JSON itself: null or a reference
    // object.
    const char* startingPoint;  // content for startingPointChild
    bool above;
    int first;              // slots requested first
    int request;            // then
    // Numbers count from 0 across both requests. With 5 and then 3, slots 0 and 1 are destroyed
    // and "2 3 4" remain.
    const char* survivors;  // creation numbers of the live slots
    const char* children;   // the parent's children by name (S: the starting point, digits: slots)
};

TEST(GenericPool, SlotsFollowTheRequestedCount) {
    // With a starting point the order of children depends on the side. New slots directly after S
    // push the earlier ones back, giving "S 2 1 0", while new slots directly before S keep their
    // order, giving "0 1 2 S". Without a starting point they follow at the end.
    const SlotRow rows[] = {
        {"3 of 5 keeps the three newest", "null", false, 5, 3, "2 3 4", "S 2 3 4"},
        {"0 destroys every slot", "null", false, 5, 0, "", "S"},
        {"a negative count counts as 0", "null", false, 5, -2, "", "S"},
        {"equal does nothing", "null", false, 3, 3, "0 1 2", "S 0 1 2"},
        {"more creates the missing ones", "null", false, 2, 4, "0 1 2 3", "S 0 1 2 3"},
        {"after the starting point: newest first", R"({"ref": "start"})", false, 3, 3, "0 1 2", "S 2 1 0"},
        {"above the starting point: in creation order", R"({"ref": "start"})", true, 3, 3, "0 1 2",
         "0 1 2 S"},
    };
    for (const SlotRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row registers the same content paths and object names again, so it starts from a
        // reset engine.
        ResetEngineForTests();
        AddContent("templates/Marker.template.json",
                   R"({"name": "Marker", "components": [{"type": "GenericTest.Marker"}]})");
        AddContent("scenes/Slots.scene.json", std::string(R"({"name": "Slots", "objects": [
          {"id": "parent", "name": "Parent", "children": [{"id": "start", "name": "S"}]},
          {"name": "Provider", "components": [{"type": "GenericTest.MarkerSlots",
             "slotTemplate": {"template": "templates/Marker.template.json"}, "slotsParent": {"ref": "parent"},
             "spawnAboveStartingPoint": )") + (row.above ? "true" : "false") +
                                                  R"(, "startingPointChild": )" + row.startingPoint +
                                                  "}]}]}");
        LoadScene("Slots");
        MarkerSlots* slots = PoolNamed<MarkerSlots>("Provider");
        // Slots are named by creation number as they appear.
        int made = 0;
        // Only slots that still carry the default clone name get a number, so a survivor keeps the
        // one it has. For 2 and then 4 the first call gives 0 and 1, the second 2 and 3.
        auto nameNew = [&](const std::vector<Ref<Marker>>& list) {
            for (const auto& s : list)
                if (s->gameObject()->name() == "Marker(Clone)")
                    s->gameObject()->SetName(std::to_string(made++));
        };
        // Naming has to happen before the second request. Otherwise the survivors of 5 and then 3
        // would be numbered 0 1 2, and nobody could tell which ones were kept.
        nameNew(slots->RequestSlots(row.first));
        const auto& live = slots->RequestSlots(row.request);
        nameNew(live);
        // The addresses are compared, so this checks that both methods give the same list and not
        // just equal contents.
        EXPECT_EQ(&live, &slots->GetSlots());
        // The list is read before the next frame: destroyed slots must already be gone from it,
        // although they are still among the parent's children until the frame ends.
        std::string survivors;
        for (const auto& s : live)
            survivors += (survivors.empty() ? "" : " ") + s->gameObject()->name();
        EXPECT_EQ(survivors, row.survivors);
        Engine::Step();  // destroyed slots leave at the end of the frame
        std::string children;
        for (Transform* c : GameObject::Find("Parent")->transform()->children())
            children += (children.empty() ? "" : " ") + c->gameObject()->name();
        EXPECT_EQ(children, row.children);
    }
}

}  // namespace generictest
