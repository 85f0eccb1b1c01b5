// Ref<T> handles after destruction, and failure containment in callbacks.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

TEST(Handles, ReadAsMissingOnceDestroyedAndNeverMatchAReusedSlot) {
    GameObject* go = GameObject::Create("x");
    Rec* rec = go->AddComponent<Rec>();
    Ref<GameObject> goRef(go);
    Ref<Rec> recRef(rec);
    // Converting to a handle of the base type keeps the identity, so this one has to go missing
    // together with recRef.
    Ref<Component> asBase = recRef;
    // Destroy only marks the object; removal comes at the end of the frame, which is why the
    // handles still read as present until the Step.
    Destroy(go);
    EXPECT_TRUE(goRef && recRef && asBase) << "exists until the end of the frame";
    Engine::Step();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(recRef);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(recRef.get(), nullptr);
    // Access through a dead handle throws instead of dereferencing freed memory. The cast to void
    // discards the value that the expression would yield.
    EXPECT_THROW((void)recRef->label, MissingReferenceError);
    // A new object may take the freed slot; the old handle still reads as missing.
    for (int i = 0; i < 8; ++i) GameObject::Create("filler");
    EXPECT_FALSE(goRef);
}

TEST(Handles, EqualityIsIdentity) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_EQ(Ref<GameObject>(a), Ref<GameObject>(a));
    EXPECT_FALSE(Ref<GameObject>(a) == Ref<GameObject>(b));
    // A default-made handle compares equal to nullptr, without any object having existed.
    EXPECT_TRUE(Ref<GameObject>() == nullptr);
}

TEST(FailureContainment, AThrowingUpdateIsLoggedWithItsPathAndOthersCarryOn) {
    LoadSceneText("Main", R"([{"name": "Bad", "components": [{"type": "Test.Rec", "label": "bad"}]},
                              {"name": "Good", "components": [{"type": "Test.Rec", "label": "good", "logUpdate": true}]}])");
    auto* bad = GameObject::Find("Bad")->GetComponent<Rec>();
    // Set from code because throwInUpdate isn't among the fields registered for Rec, so content
    // can't set it.
    bad->throwInUpdate = true;
    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    Engine::Steps(2);
    Debug::SetConsoleEnabled(true);
    // Two frames give two errors, so a component that throws stays enabled and is updated again.
    // The message names the scene, the object path and the type.
    EXPECT_EQ(logs.Count(LogLevel::Error, "Update of Main/Bad (Test.Rec) failed: boom"), 2);
    // Bad doesn't log its updates, so Good's two entries stand side by side.
    EXPECT_NE(Joined().find("good.Update good.Update"), std::string::npos);
}

TEST(FailureContainment, UsingADestroyedReferenceEndsOnlyThatStep) {
    LoadSceneText("Main", R"([{"name": "User", "components": [{"type": "Test.Rec", "label": "u", "logUpdate": true}]}])");
    GameObject* victim = GameObject::Create("victim");
    auto* user = GameObject::Find("User")->GetComponent<Rec>();
    user->other = victim->AddComponent<Rec>();
    user->other->label = "v";
    // Makes Update read other->label after it has logged its own entry, which gives the step a
    // point to fail at.
    user->readOther = true;
    Engine::Step();
    DestroyImmediate(victim);
    // Drops the entries from loading, the first frame and the victim's destruction, so that the
    // final comparison sees just the two failing frames.
    Log().clear();
    LogCapture logs;
    Debug::SetConsoleEnabled(false);
    Engine::Steps(2);
    Debug::SetConsoleEnabled(true);
    EXPECT_EQ(logs.Count(LogLevel::Error, "has been destroyed"), 2);
    // The handle throws while the text for push_back is being built, so no partial "u reads" entry
    // gets in.
    EXPECT_EQ(Joined(), "u.Update u.Update") << "each Update ran up to the bad access, every frame";
}
