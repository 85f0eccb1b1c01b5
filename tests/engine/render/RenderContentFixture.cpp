/*
 * Gives each test its own content folder under the system temp directory, which the test fills
 * with files and then loads through the content database. Control runs from writing files, to Load
 * over the whole folder, to LoadScene, which writes a scene file, calls Load and steps the engine
 * so the asynchronous load can complete. The helpers share root_, set before the test body and
 * removed after it. A file has to be written before the load that should see it.
 */
#include "tests/engine/render/RenderContentFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Image.h"

namespace engine::test {

void RenderContentTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised test names contain '/', which would otherwise split the folder name into
    // nested directories.
    std::replace(name.begin(), name.end(), '/', '_');
    root_ =
        std::filesystem::temp_directory_path() / ("render-content-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
}

void RenderContentTest::TearDown() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of teardown.
    std::filesystem::remove_all(root_, ec);
}

void RenderContentTest::WriteText(const std::string& path, std::string_view text) const {
    const std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // following Load.
    std::ofstream(full, std::ios::binary) << text;
}

void RenderContentTest::WritePng(const std::string& path) const {
    Image image;
    image.width = 4;
    image.height = 2;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.rgba.insert(image.rgba.end(),
                              {std::uint8_t(x < 2 ? 255 : 0), std::uint8_t(x < 2 ? 0 : 255), 0, 255});
    const std::filesystem::path full = root_ / path;
    std::filesystem::create_directories(full.parent_path());
    ASSERT_TRUE(image.SavePng(full.string()));
}

bool RenderContentTest::Load(std::string* errors) {
    ContentErrors list;
    const bool ok = ContentDatabase::LoadDirectory(root_.string(), list);
    if (errors) {
        errors->clear();
        for (const ContentError& e : list)
            *errors += e.ToString() + "\n";
    }
    return ok;
}

void RenderContentTest::LoadScene(std::string_view objectsJson) {
    // The objects are spliced in unescaped, so they must form a complete JSON value such as "[]".
    WriteText("scenes/Test.scene.json",
              "{\"name\": \"Test\", \"objects\": " + std::string(objectsJson) + "}");
    std::string errors;
    ASSERT_TRUE(Load(&errors)) << errors;
    SceneManager::LoadSceneAsync("Test", LoadSceneMode::Single);
    Engine::Step();
    ASSERT_TRUE(SceneManager::GetSceneByName("Test").isLoaded());
}

}  // namespace engine::test
