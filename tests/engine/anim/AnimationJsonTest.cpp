/*
 * Checks the JSON readers for animation clips and animator controllers, on good and on broken
 * input. The first test carries one clip all the way through: it is parsed, sampled, handed to the
 * controller parser and finally played by an AnimatorRuntime, so a misread key or reference shows
 * up as a wrong pose, parameter or event. The second test feeds small faulty documents and looks
 * at the first reported error, which has to name the file, the JSON path and the problem. Clip
 * paths in a controller are answered by a callback over a map, so the tests supply clips from
 * memory.
 */
#include "engine/anim/AnimationJson.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/AnimatorRuntime.h"

namespace engine {
namespace {

// A key is [time, value] and may carry more, as the "step" key on z does. The two events stand in
// reverse time order, so the checks on events[0] hold only if the parser sorts them.
const char* kReloadClip = R"({
  "name": "Reload", "length": 2.0,
  "tracks": [ { "path": "Arms/Hand_L",
                "position": { "x": [[0, 0], [1, 2], [2, 0]], "y": [[0, 1]], "z": [[0, 0, 0, "step"], [1, 5]] },
                "euler": { "x": [[0, 0]], "y": [[0, 0], [2, 90]], "z": [[0, 0]] } } ],
  "curves": [ { "parameter": "Alpha IK Hand Left", "keys": [[0, 1], [1, 0], [2, 1]] } ],
  "events": [ { "time": 1.5, "function": "OnAnimationEndedReload" },
              { "time": 0.5, "function": "OnAmmunitionFill", "int": 30 } ]
})";

// Clips appear in both accepted forms: Idle holds its clip inline, Reload names a path that the
// resolver has to answer. The transition to Reload has duration 0, so the switch is complete
// within the update that sees Reloading.
const char* kController = R"({
  "name": "Arms",
  "parameters": [ { "name": "Reloading", "type": "bool" },
                  { "name": "Alpha IK Hand Left", "type": "float", "default": 1 },
                  { "name": "Fire", "type": "trigger" } ],
  "layers": [ { "name": "Layer Actions", "defaultState": "Idle",
                "states": [ { "name": "Idle", "clip": { "name": "idle", "length": 1, "loop": true },
                              "transitions": [ { "to": "Reload", "duration": 0,
                                                 "conditions": [ { "parameter": "Reloading", "mode": "if" } ] } ] },
                            { "name": "Reload", "clip": "arms/reload.clip.json", "behaviours": ["PlaySoundBehaviour"],
                              "transitions": [ { "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.1 } ] } ],
                "anyState": [ { "to": "Idle", "canTransitionToSelf": false,
                                "conditions": [ { "parameter": "Fire", "mode": "if" } ] } ] },
              { "name": "Layer Overlay", "weight": 0.5, "blending": "additive", "mask": ["Arms"],
                "states": [ { "name": "Fire" } ] } ]
})";

// The map is captured by value, so the callback stays usable after the argument is gone. The view
// is turned into a std::string because the map's default ordering compares strings only. A miss
// returns null and sets error, the text the second test expects to find in the parser's message.
AnimationClipResolver Resolver(std::map<std::string, std::shared_ptr<const AnimationClip>> clips) {
    return [clips](std::string_view path, std::string& error) -> std::shared_ptr<const AnimationClip> {
        auto it = clips.find(std::string(path));
        if (it == clips.end()) {
            error = "no such file";
            return nullptr;
        }
        return it->second;
    };
}

TEST(AnimationJson, ReadsClipsAndControllers) {
    const auto clip = ParseAnimationClip(kReloadClip, "arms/reload.clip.json");
    ASSERT_TRUE(clip.ok()) << (clip.errors.empty() ? "" : clip.errors[0].ToString());
    EXPECT_FLOAT_EQ(clip.value->length, 2.0f);
    ASSERT_EQ(clip.value->events.size(), 2u);
    EXPECT_EQ(clip.value->events[0].functionName, "OnAmmunitionFill") << "sorted by time";
    EXPECT_EQ(clip.value->events[0].intParameter, 30);
    // At 0.5 s x is half-way from 0 to 2, which gives 1, while z still has the 0 of its step key
    // although the next key is 5.
    const TransformSample s = clip.value->SampleTrack(0, 0.5f);
    EXPECT_NEAR(s.position.x, 1.0f, 1e-5f) << "two-number keys are linear";
    EXPECT_NEAR(s.position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(s.position.z, 0.0f, 1e-5f) << "step tangent holds";
    // The y angle is a quarter of the way through 90 degrees in two seconds, so 22.5. Rotations
    // are compared by the angle between them, as a quaternion and its negation stand for the same
    // rotation.
    EXPECT_LT(Quaternion::Angle(s.rotation, Quaternion::Euler(0, 22.5f, 0)), 0.01f);

    const auto ctrl = ParseAnimatorController(kController, "arms.controller.json",
                                              Resolver({{"arms/reload.clip.json", clip.value}}));
    ASSERT_TRUE(ctrl.ok()) << (ctrl.errors.empty() ? "" : ctrl.errors[0].ToString());
    AnimatorRuntime rt(ctrl.value);
    EXPECT_EQ(rt.GetLayerIndex("Layer Overlay"), 1);
    EXPECT_FLOAT_EQ(rt.GetLayerWeight(1), 0.5f);
    rt.SetBool("Reloading", true);
    // This update ends with Reload entered at time 0. The next one takes it to 0.5 s, where the
    // curve from 1 to 0 reads 0.5; had the 0.1 s counted too, it would read 0.4. The event at 0.5
    // s falls into that step, the one at 1.5 s does not.
    rt.Update(0.1f);
    EXPECT_EQ(rt.GetCurrentClipName(0), "Reload");
    rt.Update(0.5f);
    EXPECT_NEAR(rt.GetFloat("Alpha IK Hand Left"), 0.5f, 1e-4f);
    ASSERT_EQ(rt.firedEvents().size(), 1u);
    EXPECT_EQ(rt.firedEvents()[0].event->functionName, "OnAmmunitionFill");
}

TEST(AnimationJson, ErrorsNameTheFilePathAndProblem) {
    // path and problem are fragments to find in the error text, so the wording around them is free
    // to change.
    struct Case {
        const char* json;
        const char* path;
        const char* problem;
    };
    // An event at 3 s in a clip of length 1 is refused, and so is a member the parser does not
    // know: a misspelt "lenght" has to be reported, not passed over.
    const Case clipCases[] = {
        {"{\"name\": \"a\", \"tracks\": [ {\"path\": \"x\", \"position\": {\"x\": [[0, 1]], \"y\": [[0, "
         "1]]}} ]}",
         "tracks[0].position.z", "missing curve"},
        {"{\"name\": \"a\", \"curves\": [ {\"parameter\": \"p\", \"keys\": [[1, 0], [0, 1]]} ]}",
         "curves[0].keys[1]", "increase"},
        {"{\"name\": \"a\", \"events\": [ {\"time\": 0, \"function\": \"f\", \"int\": 1, \"float\": 2} ]}",
         "events[0]", "at most one"},
        {"{\"name\": \"a\", \"length\": 1, \"events\": [ {\"time\": 3, \"function\": \"f\"} ]}", "events",
         "past the clip"},
        {"{\"name\": \"a\", \"lenght\": 1}", "lenght", "unknown member"},
        {"{\"name\": ", "(root)", "not valid JSON"},
    };
    for (const Case& c : clipCases) {
        const auto r = ParseAnimationClip(c.json, "bad.clip.json");
        EXPECT_FALSE(r.ok()) << c.json;
        // Ends the test before errors[0] is read from an empty list.
        ASSERT_FALSE(r.errors.empty()) << c.json;
        const std::string text = r.errors[0].ToString();
        EXPECT_NE(text.find("bad.clip.json"), std::string::npos) << text;
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_NE(text.find(c.problem), std::string::npos) << text;
    }
    // The prefix stops just inside the states array, so a case goes on with its states and closes
    // the brackets itself; its first state is layers[0].states[0]. With a bool On and a float
    // Speed declared, a condition on Off names nothing and an "if" on Speed meets the wrong type.
    const std::string layerStart = R"({"name": "c", "parameters": [{"name": "On", "type": "bool"},
        {"name": "Speed", "type": "float"}], "layers": [{"name": "L", "states": [)";
    const Case controllerCases[] = {
        {R"({"name": "c", "layers": []})", "layers", "at least one layer"},
        {R"({"name": "c", "parameters": [{"name": "p", "type": "vector"}], "layers": [{"name": "L", "states": [{"name": "S"}]}]})",
         "parameters[0].type", "unknown type"},
        {R"(XX{"name": "A", "transitions": [{"to": "Nowhere", "conditions": [{"parameter": "On", "mode": "if"}]}]}]}]})",
         "layers[0].states[0].transitions[0].to", "no state \"Nowhere\""},
        {R"(XX{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Off", "mode": "if"}]}]}]}]})",
         "layers[0].states[0].transitions[0].conditions[0]", "unknown parameter"},
        {R"(XX{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Speed", "mode": "if"}]}]}]}]})",
         "layers[0].states[0].transitions[0].conditions[0]", "cannot test the float"},
        {R"(XX{"name": "A", "transitions": [{"to": "A"}]}]}]})", "layers[0].states[0].transitions[0]",
         "conditions or an exit time"},
        {R"(XX{"name": "A", "clip": "missing.clip.json"}]}]})", "layers[0].states[0].clip", "no such file"},
        {R"(XX{"name": "A"}, {"name": "A"}]}]})", "layers[0].states[1].name", "another state"},
    };
    for (const Case& c : controllerCases) {
        std::string json = c.json;
        // rfind with position 0 tests for a prefix. The two marker characters are cut off and
        // layerStart takes their place; cases without the marker are whole documents.
        if (json.rfind("XX", 0) == 0) json = layerStart + json.substr(2);
        // With an empty map the resolver fails for any path, which the missing.clip.json case
        // needs. The other cases name no clip.
        const auto r = ParseAnimatorController(json, "bad.controller.json", Resolver({}));
        EXPECT_FALSE(r.ok()) << json;
        ASSERT_FALSE(r.errors.empty()) << json;
        const std::string text = r.errors[0].ToString();
        EXPECT_NE(text.find("bad.controller.json"), std::string::npos) << text;
        EXPECT_NE(text.find(c.path), std::string::npos) << text;
        EXPECT_NE(text.find(c.problem), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace engine
