// Sounds as content: the ".wav" and ".ogg" loaders behind {"asset": path} references, and the errors
// a bad sound file gives (naming the file that refers to it, the field, the sound file and why).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClipAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentDatabase.h"
#include "engine/core/ScriptableObject.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/audio/AudioSceneFixture.h"
#include "tests/engine/audio/AudioTestSignals.h"

namespace engine::test {
namespace {

// Writes good and broken sound files under the fixture's content root, then checks what the
// content database makes of them. Good files are fetched directly as clip assets and compared on
// name, channels, rate and length. Broken ones are reached through a scene built in memory, so the
// error must come from resolving its clip reference. The remaining tests cover a clip class given
// as a JSON data asset and clips created from code.
const std::filesystem::path kToneOgg = std::filesystem::path(__FILE__).parent_path() / "data" / "tone.ogg";

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// "scenes/text_wav.scene.json" for "audio/text.wav".
std::string SceneFileFor(std::string clipPath) {
    // With no slash, find gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    std::string stem = clipPath.substr(clipPath.find('/') + 1);
    // Turning the dot into an underscore keeps the sound's extension in the scene name, so
    // text.wav and text.ogg would get different scene files.
    std::replace(stem.begin(), stem.end(), '.', '_');
    return "scenes/" + stem + ".scene.json";
}

std::string SceneWithClip(const std::string& path) {
    return R"({"name": "S", "objects": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "playOnAwake": false, "clip": {"asset": ")" +
           path + R"("}}]}]})";
}

TEST_F(AudioSceneTest, WavAndOggFilesLoadAsClipAssets) {
    std::filesystem::copy_file(kToneOgg, root_ / "audio" / "tone.ogg");
    struct Row {
        const char* path;
        int frequency;
        float length;
    };
    for (const Row& row : {Row{"audio/tone.wav", kRate, 1.0f}, Row{"audio/tone.ogg", 22050, 0.25f}}) {
        SCOPED_TRACE(row.path);
        std::string error;
        // The cast gives null both for a failed lookup and for an asset of another class, so the
        // assertion below covers both before clip is used.
        auto* clip = dynamic_cast<AudioClipAsset*>(ContentDatabase::FindAsset(row.path, error));
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->name(), "tone");
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), row.frequency);
        EXPECT_NEAR(clip->length(), row.length, 1e-3f);
        // Every reference to the path shares one asset.
        EXPECT_EQ(ContentDatabase::FindAsset(row.path, error), clip);
    }
    AddContent("scenes/S.scene.json", SceneWithClip("audio/tone.ogg"));
    std::string error;
    EXPECT_EQ(ContentDatabase::FindAsset("audio/tone.ogg", error)->GetClass().name(), "AudioClipAsset");
}

TEST_F(AudioSceneTest, ABadSoundFileIsAContentErrorNamingItAndWhy) {
    WriteFile("audio/text.wav", Bytes("just some text"));
    WriteFile("audio/empty.wav", {});
    WriteFile("audio/garbage.ogg", Bytes("OggS and then nothing an Ogg reader wants"));
    std::vector<std::uint8_t> truncated = MakeWav({1, 1, 8000, 16}, std::vector<double>(400, 0.1));
    // In the usual WAV layout the RIFF header takes 12 bytes and the fmt chunk runs on to byte 36,
    // so 30 bytes end inside the format description.
    truncated.resize(30);
    WriteFile("audio/truncated.wav", truncated);
    // A directory with a sound's name must be reported like a missing file, not opened.
    std::filesystem::create_directories(root_ / "audio" / "folder.wav");
    struct Row {
        const char* path;
        const char* reason;
    };
    const Row rows[] = {
        {"audio/text.wav", "neither a WAV"},     {"audio/empty.wav", "empty"},
        {"audio/garbage.ogg", "Ogg Vorbis"},     {"audio/truncated.wav", "not a readable WAV"},
        {"audio/missing.wav", "does not exist"}, {"audio/folder.wav", "does not exist"},
    };
    Debug::SetConsoleEnabled(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        ContentErrors errors;
        EXPECT_FALSE(ContentDatabase::AddFile(SceneFileFor(row.path), SceneWithClip(row.path), errors));
        ASSERT_EQ(errors.size(), 1u);
        const ContentError& e = errors[0];
        EXPECT_EQ(e.file, SceneFileFor(row.path));
        EXPECT_EQ(e.path, "objects[0].components[0].clip");
        EXPECT_NE(e.message.find(std::string("'") + row.path + "'"), std::string::npos) << e.message;
        EXPECT_NE(e.message.find(row.reason), std::string::npos) << e.message;
        ContentErrors reloadErrors;
        // The broken sounds are still on disk under root_, yet the load must succeed: a bad sound
        // is an error once something refers to it, not by lying there.
        ASSERT_TRUE(ContentDatabase::LoadDirectory(root_.string(), reloadErrors));
    }
    Debug::SetConsoleEnabled(true);
}

TEST_F(AudioSceneTest, ASoundIsNotADataAssetType) {
    ContentErrors errors;
    EXPECT_FALSE(ContentDatabase::AddFile("data/x.asset.json", R"({"type": "AudioClipAsset"})", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("not a data asset type"), std::string::npos) << errors[0].message;
}

TEST_F(AudioSceneTest, ClipsMadeInCodeAreAssetsToo) {
    auto asset = AudioClipAsset::Create(MakeSine(0.5f, 0.5f, kRate));
    ASSERT_NE(asset, nullptr);
    EXPECT_NEAR(asset->length(), 0.5f, 1e-4f);
    EXPECT_EQ(AudioClipAsset::Create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::test
