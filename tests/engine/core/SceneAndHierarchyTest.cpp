// Scenes, transforms, lookups and templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

namespace {
::testing::AssertionResult Near(Vector3 a, Vector3 b) {
    // Compares by distance with a small tolerance, as rotation and scaling leave rounding errors
    // that an exact comparison would reject.
    if ((a - b).magnitude() < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y << "," << b.z << ")";
}
}  // namespace

TEST(Scenes, AdditiveSingleUnloadAndTwoOfOneName) {
    LoadSceneText("One", R"([{"name": "InOne"}])");
    LoadSceneText("Two", R"([{"name": "InTwo"}])");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "One") << "the first additive load becomes active";
    // An additive load leaves the active scene alone, so Two has to be chosen explicitly. New
    // objects then go into it.
    ASSERT_TRUE(SceneManager::SetActiveScene(SceneManager::GetSceneByName("Two")));
    EXPECT_EQ(GameObject::Create("made")->scene().name(), "Two");

    // A second copy of a loaded scene: both exist until one is unloaded.
    auto again = SceneManager::LoadSceneAsync("One", LoadSceneMode::Additive);
    Engine::Step();
    EXPECT_EQ(SceneManager::sceneCount(), 3);
    // Two scenes are now named One, and the lookup by name gives one of them. The later check that
    // the remaining scene equals again->scene() shows that it was the earlier copy.
    auto unload = SceneManager::UnloadSceneAsync(SceneManager::GetSceneByName("One"));
    Engine::Step();
    EXPECT_TRUE(unload->isDone());
    // The name still counts as loaded because the second copy remains.
    EXPECT_TRUE(SceneManager::IsLoaded("One"));
    EXPECT_EQ(SceneManager::GetSceneByName("One"), again->scene());

    GameObject* keeper = GameObject::Create("keeper");
    // Takes keeper out of the fate of scene Two, where it was created. Without this, the single
    // load below would remove it with the rest.
    DontDestroyOnLoad(keeper);
    auto single = SceneManager::LoadSceneAsync("Two", LoadSceneMode::Single);
    Engine::Step();
    // The old Two and the remaining One are both replaced by the new Two, and whatever holds
    // keeper isn't counted as a scene.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene(), single->scene());
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("InOne"), nullptr);
}

TEST(Scenes, ARequestMadeDuringAFrameFinishesInALaterFrame) {
    AddContent("scenes/Later.scene.json", R"({"name": "Later", "objects": []})");
    std::shared_ptr<SceneOperation> op;
    // Request from inside a routine step, i.e. during a frame.
    Rec* rec = GameObject::Create("asker")->AddComponent<Rec>();
    // A coroutine keeps its parameters in its own frame, so the pointer is copied there. The op
    // variable it points to must stay alive until the routine has written to it.
    struct Local {
        static Routine Ask(std::shared_ptr<SceneOperation>* out) {
            co_await NextFrame;
            *out = SceneManager::LoadSceneAsync("Later", LoadSceneMode::Additive);
        }
    };
    rec->StartRoutine(Local::Ask(&op));
    // Resumes the routine past its wait, and the load is requested while this frame is still
    // running.
    Engine::Step();
    // Must hold before the checks below dereference op; it is filled from inside the routine.
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone()) << "not at the end of the frame that asked";
    Engine::Step();
    EXPECT_TRUE(op->isDone());
    // An unknown scene name isn't reported by the call itself. The operation finishes like any
    // other and carries the failure.
    auto late = SceneManager::LoadSceneAsync("NoSuchScene", LoadSceneMode::Additive);
    Engine::Step();
    EXPECT_TRUE(late->isDone());
    EXPECT_TRUE(late->failed());
}

TEST(Hierarchy, WorldPlacementParentingAndSiblings) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetPosition({1, 0, 1});
    // True keeps the world placement, so the local one is recomputed. The child lies 1 along world
    // z from the parent. Turned by 90 degrees about y, the parent's local x axis points along
    // world -z, which gives -1, and dividing by scale 2 gives -0.5.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_TRUE(Near(child->transform()->position(), {1, 0, 1})) << "world placement kept";
    EXPECT_TRUE(Near(child->transform()->localPosition(), {-0.5f, 0, 0}));
    // Scale makes the point (0, 0, 2), the rotation turns that to (2, 0, 0), and adding the
    // parent's position gives (3, 0, 0).
    EXPECT_TRUE(Near(parent->transform()->TransformPoint({0, 0, 1}), {3, 0, 0}));
    EXPECT_TRUE(Near(parent->transform()->forward(), {1, 0, 0}));

    GameObject* second = GameObject::Create("second");
    // False keeps the local values instead, so second lands exactly on its parent. It is appended
    // after child, at index 1.
    second->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(Near(second->transform()->localPosition(), {0, 0, 0}));
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), second->transform());
    EXPECT_EQ(parent->transform()->Find("child"), child->transform());

    // Deactivating the parent changes whether the child is active in the hierarchy but leaves the
    // child's own flag untouched, so the child comes back with the parent.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(parent->GetComponentInChildren<Transform>(), nullptr)
        << "inactive objects are skipped by default";
    // Passing true includes inactive objects. The search also covers the starting object, so the
    // three are parent, child and second.
    EXPECT_EQ(parent->GetComponentsInChildren<Transform>(true).size(), 3u);
}

TEST(Hierarchy, FindFirstActiveFollowsLoadThenHierarchyOrder) {
    // The first object is inactive and has to be skipped. "deep" sits below "p" and must come
    // before "late", which follows its parent in the list, so the walk goes depth first and not
    // level by level.
    LoadSceneText("One",
                  R"([{"name": "off", "active": false, "components": [{"type": "Test.Rec", "label": "off"}]},
                             {"name": "p", "children": [{"name": "deep", "components": [{"type": "Test.Rec", "label": "deep"}]}]},
                             {"name": "late", "components": [{"type": "Test.Rec", "label": "late"}]}])");
    LoadSceneText("Two", R"([{"name": "other", "components": [{"type": "Test.Rec", "label": "two"}]}])");
    ASSERT_NE(FindFirstObjectByType<Rec>(), nullptr);
    EXPECT_EQ(FindFirstObjectByType<Rec>()->label, "deep");
    std::vector<std::string> labels;
    for (Rec* r : FindObjectsByType<Rec>())
        labels.push_back(r->label);
    // Objects of the scene loaded first come before those of the second.
    EXPECT_EQ(labels, (std::vector<std::string>{"deep", "late", "two"}));
    EXPECT_EQ(FindFirstObjectByType<Behaviour>()->GetClass().name(), "Test.Rec")
        << "subclasses are found too";
}

TEST(Templates, InstantiateKeepsLocalPlacementAndRemapsInnerReferences) {
    // The root refers to "kid", which is defined further down in the same template, so references
    // have to be resolved after the whole template is read.
    AddContent("templates/T.template.json", R"({"name": "T", "position": [0, 1, 0], "components": [
        {"type": "Test.Rec", "id": "root", "label": "root", "other": {"ref": "kid"}}],
        "children": [{"name": "Kid", "position": [0, 0, 2], "components": [{"type": "Test.Rec", "id": "kid", "label": "kid"}]}]})");
    std::string error;
    GameObject* proto = ContentDatabase::FindTemplate("templates/T.template.json", error);
    ASSERT_NE(proto, nullptr) << error;
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({10, 0, 0});
    GameObject* copy = Instantiate(proto, holder->transform());
    // The template's local position (0, 1, 0) is kept under the holder at (10, 0, 0), giving (10,
    // 1, 0).
    EXPECT_TRUE(Near(copy->transform()->position(), {10, 1, 0}));
    auto* rootRec = copy->GetComponent<Rec>();
    ASSERT_TRUE(rootRec->other);
    // The parent check tells the copies apart: the template's own Kid has the template root as its
    // parent, not this copy.
    EXPECT_EQ(rootRec->other->gameObject()->transform()->parent(), copy->transform())
        << "points into the copy";
    // With an explicit position, the template's (0, 1, 0) is replaced, not added to it.
    GameObject* placed = Instantiate(proto, Vector3{5, 5, 5}, Quaternion::identity());
    EXPECT_TRUE(Near(placed->transform()->position(), {5, 5, 5}));
    EXPECT_FALSE(proto->activeInHierarchy()) << "templates never run";
    // Two copies give two runs of the same four calls, parent before child. The template itself
    // contributes no entries.
    EXPECT_EQ(
        Joined(),
        "root.Awake root.OnEnable kid.Awake kid.OnEnable root.Awake root.OnEnable kid.Awake kid.OnEnable");
}

// A template placed inside another one keeps its inner references pointing into its own copy, whichever
// of the two a folder load builds first.
TEST(Templates, ATemplateInsideAnotherKeepsItsInnerReferences) {
    // By name, one outer template sorts before M_Inner and the other after it, so a load in name
    // order meets the outer one first in one pass and second in the other.
    for (const char* outerName : {"A_Outer", "Z_Outer"}) {
        SCOPED_TRACE(outerName);
        ResetEngineForTests();
        // The process id and the outer name keep parallel test runs and the two passes out of each
        // other's folders.
        const auto root = std::filesystem::temp_directory_path() /
                          ("nested-templates-" + std::to_string(getpid()) + "-" + outerName);
        std::filesystem::remove_all(root);
        // Has to come before the writes, since an ofstream doesn't create missing folders.
        std::filesystem::create_directories(root / "templates");
        auto write = [&](const std::string& path, const std::string& text) {
            // The stream is a temporary, so it is flushed and closed at the end of the statement.
            // The files are complete before LoadDirectory reads them.
            std::ofstream(root / path) << text;
        };
        write("project.json", R"({"firstScene": ""})");
        write("templates/M_Inner.template.json", R"({"name": "Inner", "components": [
            {"type": "Test.Rec", "label": "inner", "other": {"ref": "kid"}}],
            "children": [{"name": "Kid", "components": [{"type": "Test.Rec", "id": "kid", "label": "kid"}]}]})");
        // The outer template has no components of its own; its single child is the inner template.
        write(std::string("templates/") + outerName + ".template.json",
              R"({"name": "Outer", "children": [{"template": "templates/M_Inner.template.json"}]})");
        ContentErrors errors;
        // Loads from disk instead of through AddContent, because the order in which a folder's
        // files are built is what this test varies.
        ASSERT_TRUE(ContentDatabase::LoadDirectory(root.string(), errors));
        for (const auto& e : errors)
            ADD_FAILURE() << e.ToString();
        std::string error;
        GameObject* outer =
            ContentDatabase::FindTemplate(std::string("templates/") + outerName + ".template.json", error);
        ASSERT_TRUE(outer) << error;
        GameObject* copy = Instantiate(outer);
        // The nested template's root is the only child of the copy, so index 0 is the inner object
        // that carries the Rec.
        Transform* inner = copy->transform()->GetChild(0);
        auto* rec = inner->GetComponent<Rec>();
        ASSERT_TRUE(rec->other) << "the reference survived the nesting";
        // A handle left pointing at the inner template or at the outer one would resolve as well,
        // but to a Kid with a different parent.
        EXPECT_EQ(rec->other->transform()->parent(), inner) << "it points into this copy";
        std::filesystem::remove_all(root);
    }
}

namespace {
// A transform with a field of its own, like a UI rectangle.
class TestRect : public Transform {
    ENGINE_CLASS(TestRect, Transform)
  public:
    float width = 0;
};
// Registration is what lets content set width and lets Instantiate carry it over; the copy below
// is expected to have 3 as well.
ENGINE_REGISTER(TestRect, "Test.Rect") {
    r.Field("width", &TestRect::width);
}
}  // namespace

TEST(Hierarchy, ATransformSubclassTakesThePlaceOfTheTransform) {
    AddContent("templates/Panel.template.json",
               R"({"name": "Panel", "components": [{"type": "Test.Rect", "width": 3}],
        "children": [{"name": "Label", "components": [{"type": "Test.Rec", "label": "label"}]}]})");
    std::string error;
    GameObject* proto = ContentDatabase::FindTemplate("templates/Panel.template.json", error);
    ASSERT_NE(proto, nullptr) << error;
    // Checks the actual type behind the object's transform: the component from content took that
    // role and wasn't added beside a plain Transform.
    auto* rect = dynamic_cast<TestRect*>(proto->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->width, 3);
    // The child hangs on the subclass instance itself, so the hierarchy has no link to a replaced
    // transform.
    EXPECT_EQ(rect->GetChild(0)->parent(), rect);

    GameObject* copy = Instantiate(proto);
    auto* copied = dynamic_cast<TestRect*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->width, 3);
    EXPECT_EQ(copied->Find("Label")->parent(), copied);
    // Lookup by component type and the object's transform pointer must lead to the same instance.
    EXPECT_EQ(copy->GetComponent<TestRect>(), copied);

    GameObject* plain = GameObject::Create("plain");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(plain->transform());
    // Held as a handle, so the test can ask whether the old transform still exists without
    // touching freed memory.
    Ref<Transform> old(plain->transform());
    plain->transform()->SetPosition({1, 2, 3});
    // Replaces the transform of an object already in use. Position and children have to move to
    // the new instance, and raw pointers to the old transform are no longer valid after this call.
    auto* added = plain->AddComponent<TestRect>();
    EXPECT_EQ(plain->transform(), added);
    EXPECT_FALSE(old) << "the replaced transform is gone";
    EXPECT_TRUE(Near(added->position(), {1, 2, 3}));
    EXPECT_EQ(child->transform()->parent(), added);
    // The roots are the Panel copy and plain. The child must not turn up as a root when its parent
    // transform is replaced, and plain must not be listed twice.
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 2u);

    ContentErrors errors;
    // Called directly because AddContent turns each content error into a test failure, while here
    // an error is what the test wants.
    ContentDatabase::AddFile(
        "scenes/Bad.scene.json",
        R"({"name": "Bad", "objects": [{"components": [{"type": "Test.Rec"}, {"type": "Test.Rect"}]}]})",
        errors);
    // An ASSERT, since the next check reads errors[0] and must not run on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "scenes/Bad.scene.json: objects[0].components[1]: 'Test.Rect' replaces the object's transform, "
              "so it must come first");
}
