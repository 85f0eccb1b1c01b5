/*
 * Checks that a baked mesh is stored on disk, found again by a key made from its input, and baked
 * anew when the stored file cannot be used. The fixture gives each test a folder of its own and
 * one fixed input; Load goes through the cache and its result says whether the mesh was baked or
 * read. The damage cases load once to create the file, spoil it, and load again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NavTestGeometry.h"
#include "engine/log/LogCapture.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class NavMeshCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // In a parameterized test the name contains a slash, so the folder is nested one level
        // deeper there.
        folder_ =
            fs::path(::testing::TempDir()) /
            ("navcache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by an aborted run would turn the first load into a cache hit and fail the
        // tests that expect a bake.
        fs::remove_all(folder_);
        input_.sources.push_back(navtest::Floor(-10, -10, 10, 10));
        navtest::AddObstacle(input_, 0, 0, 4, 4, 2);
    }
    void TearDown() override { fs::remove_all(folder_); }

    NavMeshCache::Result Load() { return NavMeshCache(folder_).LoadOrBake(input_, settings_); }
    // Works out the path from the same input and settings as Load, so it names the loaded file
    // only while neither is changed in between.
    fs::path CacheFile() const { return NavMeshCache(folder_).PathFor(NavMeshCache::Key(input_, settings_)); }

    fs::path folder_;
    NavBuildInput input_;
    NavBuildSettings settings_ = navtest::TestSettings();
};

TEST_F(NavMeshCacheTest, SecondLoadComesFromTheCache) {
    // Capture starts before the first load, so the final count covers the bake and the write as
    // well as the read.
    LogCapture log;
    const auto first = Load();
    ASSERT_TRUE(first.mesh) << first.error;
    EXPECT_EQ(first.source, NavMeshCache::Source::Baked);
    EXPECT_TRUE(fs::exists(CacheFile()));

    const auto second = Load();
    ASSERT_TRUE(second.mesh) << second.error;
    EXPECT_EQ(second.source, NavMeshCache::Source::Cache);
    EXPECT_EQ(second.mesh->polygonCount(), first.mesh->polygonCount());
    NavMeshPath a;
    NavMeshPath b;
    // The box at the origin blocks the straight line, so equal lengths compare a route with turns
    // in it.
    first.mesh->CalculatePath({0, 0, -8}, {0, 0, 8}, NavArea::kAllAreas, a);
    second.mesh->CalculatePath({0, 0, -8}, {0, 0, 8}, NavArea::kAllAreas, b);
    EXPECT_FLOAT_EQ(a.Length(), b.Length());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(NavMeshCacheTest, KeyFollowsGeometryVolumesAndSettings) {
    const auto key = NavMeshCache::Key(input_, settings_);
    NavBuildInput moved = input_;
    // One centimetre is far below the 0.25 m cell size: the key must follow the input itself, even
    // where the bake might come out the same.
    moved.sources[0].vertices[0].x += 0.01f;
    NavBuildInput retagged = input_;
    retagged.sources[0].area = 3;
    NavBuildInput noVolume = input_;
    noVolume.volumes.clear();
    NavBuildSettings wider = settings_;
    wider.agentRadius = 0.6f;
    EXPECT_NE(NavMeshCache::Key(moved, settings_), key);
    EXPECT_NE(NavMeshCache::Key(retagged, settings_), key);
    EXPECT_NE(NavMeshCache::Key(noVolume, settings_), key);
    EXPECT_NE(NavMeshCache::Key(input_, wider), key);
    // Fresh copies lie at other addresses, so the key must depend on contents alone.
    EXPECT_EQ(NavMeshCache::Key(NavBuildInput(input_), NavBuildSettings(settings_)), key);
}

struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
    // Text the warning must contain; it shows which check turned the file down.
    const char* reason;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the fixture's.
class DamagedCache : public NavMeshCacheTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedCache, IsReportedAndRebaked) {
    ASSERT_TRUE(Load().mesh);
    GetParam().apply(CacheFile());

    // Created after the first load, so the warnings seen here belong to the reload.
    LogCapture log;
    const auto again = Load();
    ASSERT_TRUE(again.mesh) << again.error;
    EXPECT_EQ(again.source, NavMeshCache::Source::Baked);
    EXPECT_TRUE(log.Has(LogLevel::Warning, CacheFile().string())) << GetParam().name;
    EXPECT_TRUE(log.Has(LogLevel::Warning, GetParam().reason)) << GetParam().name;
    // The rebake replaced the damaged file.
    EXPECT_EQ(Load().source, NavMeshCache::Source::Cache);
}

void Truncate(const fs::path& file) {
    // Half the file is still long enough to get past the length check, so the checksum has to
    // catch it.
    fs::resize_file(file, fs::file_size(file) / 2);
}

void FlipAByte(const fs::path& file) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(fs::file_size(file) / 2));
    const char c = static_cast<char>(f.peek());
    // Peeking leaves the position alone, but a file stream needs a seek between reading and
    // writing, even at the same offset.
    f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
    // XOR with a nonzero value changes the byte whatever it was.
    f.put(static_cast<char>(c ^ 0x5a));
}

void Garbage(const fs::path& file) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a mesh";
}

void Empty(const fs::path& file) {
    // Opening with trunc empties the file, and the temporary stream closes it at once.
    std::ofstream(file, std::ios::binary | std::ios::trunc);
}

// A well-framed file whose tile lies about its size: only the tile check stands between it and Detour.
void ShortTile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    in.close();
    // The file name is the key in hexadecimal. Reading and writing with that key leaves the tile
    // size as the only thing wrong.
    const std::uint64_t key = std::stoull(file.stem().string(), nullptr, 16);
    auto data = NavMeshData::Deserialize(bytes, key, nullptr);
    ASSERT_TRUE(data);
    // Serializing after this cut makes the file consistent again around the shorter tile, so the
    // expected reason is the tile and not the checksum.
    data->tiles[0].resize(data->tiles[0].size() - 8);
    const auto out = data->Serialize(key);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedCache,
                         ::testing::Values(Damage{"Truncated", Truncate, "checksum"},
                                           Damage{"FlippedByte", FlipAByte, "checksum"},
                                           Damage{"Garbage", Garbage, "too short"},
                                           Damage{"Empty", Empty, "too short"},
                                           Damage{"ShortTile", ShortTile, "tile 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavMeshCacheTest, UnwritableFolderStillGivesAMesh) {
    fs::create_directories(folder_.parent_path());
    // A regular file holding the folder's name blocks the cache even for a user whom permission
    // bits would not stop.
    std::ofstream(folder_) << "a file where the folder should be";
    LogCapture log;
    const auto result = Load();
    ASSERT_TRUE(result.mesh);
    EXPECT_EQ(result.source, NavMeshCache::Source::Baked);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "navigation cache"));
}

}  // namespace
}  // namespace engine
