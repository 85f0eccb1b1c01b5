// Clips and controllers as content assets, and animation curves as content fields: what loads, and what a
// bad file reports (the file, the JSON path and the problem).
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationClipAsset.h"
#include "engine/anim/AnimationCurveField.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/content/ContentDatabase.h"
#include "tests/engine/anim/AnimatorSceneFixture.h"

namespace engine::test {
namespace {

using AnimationContent = AnimatorSceneTest;

// Loads two controllers and a clip by path. The casts give null for a missing asset and for one of
// another type, so each pointer is asserted before it is used.
TEST_F(AnimationContent, ControllersFindTheirClipsThroughTheContent) {
    std::string error;
    auto* gun = dynamic_cast<RuntimeAnimatorController*>(
        ContentDatabase::FindAsset("anim/gun.controller.json", error));
    ASSERT_NE(gun, nullptr) << error;
    auto* steps = dynamic_cast<RuntimeAnimatorController*>(
        ContentDatabase::FindAsset("anim/steps.controller.json", error));
    ASSERT_NE(steps, nullptr) << error;
    auto* walk = dynamic_cast<AnimationClipAsset*>(ContentDatabase::FindAsset("anim/walk.anim.json", error));
    ASSERT_NE(walk, nullptr) << error;
    EXPECT_EQ(gun->name(), "gun");
    EXPECT_EQ(walk->clipName(), "Walk");
    // One clip asset, shared by both controllers.
    EXPECT_EQ(gun->controller()->layers[0].states[1].clip, walk->clip());
    // Gun uses the clip in its second state and steps in its first; both must hold the very clip
    // that the walk asset owns, not a separately loaded copy.
    EXPECT_EQ(steps->controller()->layers[0].states[0].clip, walk->clip());
    const auto* idle = dynamic_cast<const StateRecorder*>(gun->BehaviourPrototype(0, 0, 0));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->label, "idle");
}

// Each row writes one faulty controller and requires a null result plus an error holding three
// pieces of text: the requested file, the path to the fault and the problem.
TEST_F(AnimationContent, ABadControllerNamesTheFileThePathAndTheProblem) {
    // The second x key repeats time 0, so the fault lies at tracks[0].position.x[1]. The file must
    // exist before the badclip row loads a controller that refers to it.
    WriteFile("anim/bad.anim.json", R"({"name": "Bad", "tracks": [{"path": "A",
        "position": {"x": [[0, 0], [0, 1]], "y": [[0, 0]], "z": [[0, 0]]}}]})");
    // Wraps a single state in an otherwise plain controller, which is why the paths for faults in
    // the state itself start with layers[0].states[0].
    auto controllerWith = [](const std::string& state) {
        return R"({"name": "C", "parameters": [], "layers": [{"name": "Base", "states": [)" + state + "]}]}";
    };
    struct Row {
        const char* file;
        std::string text;
        const char* path;
        const char* problem;
    };
    // A missing clip is reported at the controller's clip member, whereas a clip that exists but
    // is faulty is reported with its own file and inner path. The broken row is cut-off JSON with
    // no path to name: its empty path matches any message, and its problem is the file name again,
    // so that row checks only the refusal and the file.
    const Row rows[] = {
        {"c/missing.controller.json", controllerWith(R"({"name": "S", "clip": "anim/nope.anim.json"})"),
         "layers[0].states[0].clip", "anim/nope.anim.json"},
        {"c/badclip.controller.json", controllerWith(R"({"name": "S", "clip": "anim/bad.anim.json"})"),
         "tracks[0].position.x[1]", "anim/bad.anim.json"},
        {"c/notclip.controller.json", controllerWith(R"({"name": "S", "clip": "anim/gun.controller.json"})"),
         "layers[0].states[0].clip", "not an animation clip"},
        {"c/type.controller.json", controllerWith(R"({"name": "S", "behaviours": ["NoSuchBehaviour"]})"),
         "layers[0].states[0].behaviours[0]", "no class named 'NoSuchBehaviour'"},
        {"c/component.controller.json", controllerWith(R"({"name": "S", "behaviours": ["Animator"]})"),
         "layers[0].states[0].behaviours[0]", "not a state machine behaviour type"},
        {"c/field.controller.json",
         controllerWith(R"({"name": "S", "behaviours": [{"type": "Test.StateRecorder", "volume": 1}]})"),
         "layers[0].states[0].behaviours[0].volume", "has no field 'volume'"},
        {"c/value.controller.json",
         controllerWith(R"({"name": "S", "behaviours": [{"type": "Test.StateRecorder", "label": 3}]})"),
         "layers[0].states[0].behaviours[0].label", "string"},
        {"c/notype.controller.json", controllerWith(R"({"name": "S", "behaviours": [{"label": "x"}]})"),
         "layers[0].states[0].behaviours[0]", "missing behaviour \"type\""},
        {"c/broken.controller.json", "{\"name\": ", "", "c/broken.controller.json"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        WriteFile(row.file, row.text);
        // Fresh for each row, so text left by an earlier row cannot satisfy the searches below.
        std::string error;
        EXPECT_EQ(ContentDatabase::FindAsset(row.file, error), nullptr);
        EXPECT_NE(error.find(row.file), std::string::npos) << error;
        EXPECT_NE(error.find(row.path), std::string::npos) << error;
        EXPECT_NE(error.find(row.problem), std::string::npos) << error;
    }
}

// The controller's problem must surface as an error of the scene that refers to it, located at the
// component's controller field.
TEST_F(AnimationContent, ASceneReferringToABadControllerIsAContentError) {
    WriteFile("anim/empty.controller.json", R"({"name": "C", "layers": []})");
    ContentErrors errors;
    ContentDatabase::AddFile("scenes/S.scene.json", R"({"name": "S", "objects": [{"name": "X", "components": [
        {"type": "Animator", "controller": {"asset": "anim/empty.controller.json"}}]}]})",
                             errors);
    // Exactly one error is expected, and the assertion stops the test before errors[0] is read
    // from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    const std::string text = errors[0].ToString();
    EXPECT_NE(text.find("scenes/S.scene.json"), std::string::npos) << text;
    EXPECT_NE(text.find("objects[0].components[0].controller"), std::string::npos) << text;
    EXPECT_NE(text.find("at least one layer"), std::string::npos) << text;
}

// Nothing in this test refers to the controller, so only a check of the whole directory can find
// its fault.
TEST_F(AnimationContent, EveryAnimationFileIsCheckedWithTheContentEvenUnreferenced) {
    // The transition goes to "Nowhere" while the layer's only state is "S". The single expected
    // error also means the fixture's other files must load without complaint.
    WriteFile("anim/unused.controller.json", R"({"name": "C", "layers": [{"name": "Base", "states": [
        {"name": "S", "transitions": [{"to": "Nowhere", "hasExitTime": true}]}]}]})");
    ContentErrors errors;
    EXPECT_FALSE(ContentDatabase::LoadDirectory(root_.string(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "anim/unused.controller.json");
    EXPECT_NE(errors[0].message.find("layers[0].states[0].transitions[0].to"), std::string::npos)
        << errors[0].message;
}

// Reads a curve field from JSON text, collecting the errors.
AnimationCurve ReadCurve(const std::string& json, ContentErrors& errors) {
    ContentValue v;
    std::string parseError;
    // An EXPECT rather than an ASSERT, because a fatal assertion can only be used in a function
    // returning void.
    EXPECT_TRUE(ParseContent(json, v, parseError)) << parseError;
    // The file name and the path scope supply the "t.json: curve" start of the messages. The scope
    // has to stay alive through Load.
    LoadContext ctx("t.json", errors);
    PathScope p(ctx, "curve");
    // The starting value of -1 marks a curve that Load left alone; no row of either test below
    // expects it from a successful read.
    AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, -1.0f);
    FieldTraits<AnimationCurve>::Load(&curve, v, ctx);
    return curve;
}

// Covers keys written as [time, value], as four-number lists with tangents, as objects, and as a
// mixture of list and object.
TEST(AnimationCurveField, KeysAsListsOrObjects) {
    struct Row {
        const char* json;
        float at;
        float expected;
    };
    // Without tangents, 0 to 2 is halfway at 1. With flat ones, t = 0.25 gives 0.1875 - 0.03125 =
    // 0.15625. The step holds 1 at 0.9 although the next key is 5. An empty list must give 0,
    // which shows it replaced the -1 default instead of being ignored.
    const Row rows[] = {
        {"[[0, 0], [1, 2]]", 0.5f, 1.0f},                                            // straight segments
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.5f, 0.5f},                                // flat tangents: an S
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},                           // 3t² − 2t³
        {R"([{"time": 0, "value": 1, "outTangent": "step"}, [1, 5]])", 0.9f, 1.0f},  // held
        {R"([{"time": 0, "value": 2}, {"time": 2, "value": 4}])", 3.0f, 4.0f},       // clamped after the end
        {"[]", 0.5f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        ContentErrors errors;
        const AnimationCurve c = ReadCurve(row.json, errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].ToString());
        EXPECT_NEAR(c.Evaluate(row.at), row.expected, 1e-5f);
    }
}

// Every row must report its fault and leave the caller's curve as it was, even when an earlier key
// in the list was valid.
TEST(AnimationCurveField, BadKeysNameTheirPlaceAndKeepTheDefault) {
    struct Row {
        const char* json;
        const char* path;
        const char* problem;
    };
    // Paths go as deep as the fault allows: a bad tangent is curve[0][3], the fourth number of the
    // first key, while a key lacking its value is just curve[0].
    const Row rows[] = {
        {"[[1, 0], [0, 1]]", "curve[1]", "key times must increase"},
        {"[[0]]", "curve[0]", "a key is [time, value]"},
        {R"([[0, "a"]])", "curve[0][1]", "expected a value"},
        {R"([[0, 0, 1, "x"]])", "curve[0][3]", "tangent"},
        {R"([{"time": 0}])", "curve[0]", "needs a \"time\" and a \"value\""},
        {R"([{"time": 0, "value": 1, "slope": 2}])", "curve[0].slope", "unknown member"},
        {R"({"keys": []})", "curve", "a list of curve keys"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        ContentErrors errors;
        const AnimationCurve c = ReadCurve(row.json, errors);
        ASSERT_FALSE(errors.empty());
        const std::string text = errors[0].ToString();
        // The closing colon pins the whole path, so an error at curve[0][1] cannot pass for one at
        // curve[0].
        EXPECT_NE(text.find("t.json: " + std::string(row.path) + ":"), std::string::npos) << text;
        EXPECT_NE(text.find(row.problem), std::string::npos) << text;
        // Still the -1 that ReadCurve started with, so no partly read keys reached the curve.
        EXPECT_FLOAT_EQ(c.Evaluate(0.5f), -1.0f);
    }
}

}  // namespace
}  // namespace engine::test
