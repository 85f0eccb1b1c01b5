// Bad content files and the messages they give: file, JSON path and problem.
#include <gtest/gtest.h>

#include "engine/content/ContentDatabase.h"
#include "tests/engine/core/Recorder.h"

using namespace engine;
using namespace enginetest;

TEST(ContentErrors, EachBadFileNamesFilePathAndProblem) {
    // One bad file: the path it is added under, its contents and the error expected for it.
    struct Row {
        const char* file;
        const char* text;
        const char* message;  // the whole first error
    };
    // Each text is meant to go wrong in one place, and the path in the message leads there through
    // zero-based list indexes. The first row's text is 26 characters long, so the parser reports
    // column 27, just past its end. For the repeated id, the path names the second use,
    // components[1].
    const Row rows[] = {
        {"scenes/a.scene.json", R"({"name": "A", "objects": [)",
         "scenes/a.scene.json: parse error at line 1, column 27: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
        {"scenes/a.scene.json", R"({"objects": []})", "scenes/a.scene.json: a scene needs a \"name\""},
        {"scenes/a.scene.json", R"({"name": "A", "objects": [{"components": [{"type": "Nope"}]}]})",
         "scenes/a.scene.json: objects[0].components[0]: unknown component type 'Nope'"},
        {"scenes/a.scene.json", R"({"name": "A", "objects": [{"components": [{"type": "Test.Rec", "labl": "x"}]}]})",
         "scenes/a.scene.json: objects[0].components[0].labl: Test.Rec has no field 'labl'"},
        {"scenes/a.scene.json", R"({"name": "A", "objects": [{"components": [{"type": "Test.Rec", "label": 3}]}]})",
         "scenes/a.scene.json: objects[0].components[0].label: expected a string, found a number"},
        {"scenes/a.scene.json",
         R"({"name": "A", "objects": [{"components": [{"type": "Test.Rec", "other": {"ref": "ghost"}}]}]})",
         "scenes/a.scene.json: objects[0].components[0].other: no object or component with id 'ghost' in this file"},
        {"scenes/a.scene.json",
         R"({"name": "A", "objects": [{"id": "g", "children": [{"components": [{"type": "Test.Rec", "other": {"ref": "g"}}]}]}]})",
         "scenes/a.scene.json: objects[0].children[0].components[0].other: 'g' is a GameObject, which is not (and has no) Test.Rec"},
        {"scenes/a.scene.json",
         R"({"name": "A", "objects": [{"components": [{"type": "Test.Rec", "spawn": {"template": "templates/none.template.json"}}]}]})",
         "scenes/a.scene.json: objects[0].components[0].spawn: there is no template 'templates/none.template.json'"},
        {"scenes/a.scene.json", R"({"name": "A", "objects": [{"tag": "Nonexistent"}]})",
         "scenes/a.scene.json: objects[0].tag: the tag 'Nonexistent' is not defined in project.json"},
        {"scenes/a.scene.json", R"({"name": "A", "objects": [{"position": [1, 2]}]})",
         "scenes/a.scene.json: objects[0].position: expected a list of 3 numbers, found a list of 2"},
        {"scenes/a.scene.json", R"({"name": "A", "objects": [{"colour": 1}]})",
         "scenes/a.scene.json: objects[0].colour: unknown key in an object entry"},
        {"data/x.asset.json", R"({"type": "Test.Rec"})", "data/x.asset.json: type: 'Test.Rec' is not a data asset type"},
        {"scenes/a.scene.json",
         R"({"name": "A", "objects": [{"components": [{"type": "Test.Rec", "id": "r"}, {"type": "Test.Rec", "id": "r"}]}]})",
         "scenes/a.scene.json: objects[0].components[1]: the id 'r' is used twice in this file"},
    };
    // The rows share file paths and ids, so the engine is reset for each one to keep content from
    // an earlier row out of the next.
    for (const Row& row : rows) {
        // Adds the row's text to any failure below, since the line number alone would not tell
        // which row failed.
        SCOPED_TRACE(row.text);
        ResetEngineForTests();
        ContentErrors errors;
        EXPECT_FALSE(ContentDatabase::AddFile(row.file, row.text, errors));
        // This must be an ASSERT because front() on an empty list is undefined. It leaves the
        // whole test, so the rows after a failing one do not run.
        ASSERT_FALSE(errors.empty());
        // The full string is compared, so a change to the wording, the path or which error comes
        // first shows up here.
        EXPECT_EQ(errors.front().ToString(), row.message);
    }
}

// Covers mistakes in the entries of an event's handler list: an unknown handler, a missing
// argument, one of the wrong type, an unknown enum name, and a passed-on value the event does not
// have.
TEST(ContentErrors, EventListMistakesAreFoundAtLoad) {
    // Here entry is one element of the list, not a whole file, and message is just a part of the
    // expected error.
    struct Row {
        const char* entry;
        const char* message;
    };
    // The first four entries fail on the handler or its argument. The last fails because of the
    // event: onPlain raises no value, so "dynamic" has nothing to pass on.
    const Row rows[] = {
        {R"({"target": {"ref": "s"}, "handler": "Nope"})", "'s' is a Test.Sink, which is not (and has no) handler 'Nope'"},
        {R"({"target": {"ref": "s"}, "handler": "TakeInt"})", "handler 'TakeInt' takes an int; give an \"arg\""},
        {R"({"target": {"ref": "s"}, "handler": "TakeInt", "arg": {"string": "x"}})",
         "handler 'TakeInt' takes an int, not this argument"},
        {R"({"target": {"ref": "s"}, "handler": "TakeMood", "arg": {"enum": "Sad"}})",
         "'Sad' is not a Test.Mood (one of: Calm, Angry)"},
        {R"({"target": {"ref": "s"}, "handler": "Plain", "arg": "dynamic"})",
         "this event raises no value, so an entry cannot take it (\"dynamic\")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        ResetEngineForTests();
        ContentErrors errors;
        // Each entry is pasted into the onPlain list of a Test.Source that shares an object with a
        // Test.Sink. The sink's id is "s", so the target resolves in each row and the error must
        // come from the rest of the entry.
        std::string text = std::string(R"({"name": "A", "objects": [{"components": [{"type": "Test.Sink", "id": "s"},
            {"type": "Test.Source", "onPlain": [)") + row.entry + "]}]}]}";
        // The return value is not used; the checks below rest on the collected errors alone.
        ContentDatabase::AddFile("scenes/a.scene.json", text, errors);
        ASSERT_FALSE(errors.empty());
        // A substring search is enough because the rows leave out the file and JSON path. On
        // failure the real message is printed.
        EXPECT_NE(errors.front().ToString().find(row.message), std::string::npos) << errors.front().ToString();
    }
}
