#pragma once
// A content folder on disk for one test: files written by the test, loaded with LoadDirectory, and a
// scene loaded from it. No window or GL is involved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/ContentError.h"

namespace engine::test {

class RenderContentTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void WriteText(const std::string& path, std::string_view text) const;
    // A 4x2 PNG: left half red, right half green.
    void WritePng(const std::string& path) const;
    // Loads the folder; the errors are returned joined for messages.
    bool Load(std::string* errors = nullptr);
    // Writes "scenes/Test.scene.json" with these objects, loads everything and the scene.
    void LoadScene(std::string_view objectsJson);

    std::filesystem::path root_;
};

}  // namespace engine::test
