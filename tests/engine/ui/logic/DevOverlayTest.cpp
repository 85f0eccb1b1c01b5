// The ImGui developer overlay with no window: requests of a frame become draw data, then are forgotten.
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {

int VertexCount(const ImDrawData* d) {
    int n = 0;
    for (int i = 0; d && i < d->CmdListsCount; ++i)
        n += d->CmdLists[i]->VtxBuffer.Size;
    return n;
}

}  // namespace

TEST(DevOverlay, LabelsAndTextBecomeDrawDataForOneFrame) {
    UISystem::EnsureRegistered();
    DevOverlay::Label({20, 60, 200, 50}, "60", {36, true, Color{0.87f, 0.53f, 1, 1}});
    DevOverlay::Text("objects {}", 12);
    ASSERT_EQ(DevOverlay::labels().size(), 1u);
    EXPECT_EQ(DevOverlay::text(), "objects 12\n");
    const ImDrawData* data = DevOverlay::BuildFrame(1280, 720, 1 / 60.0f);
    ASSERT_NE(data, nullptr);
    EXPECT_GT(VertexCount(data), 0);
    // Every vertex of the label lies inside its box, the text block's in the corner.
    for (int i = 0; i < data->CmdListsCount; ++i)
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
            EXPECT_LE(v.pos.x, 230);
            EXPECT_LE(v.pos.y, 111);
        }

    Engine::Step();  // the end of the frame forgets the requests
    EXPECT_TRUE(DevOverlay::labels().empty());
    EXPECT_TRUE(DevOverlay::text().empty());
    EXPECT_EQ(VertexCount(DevOverlay::BuildFrame(1280, 720, 1 / 60.0f)), 0);
}

TEST(DevOverlay, ADisabledOverlayIgnoresRequests) {
    DevOverlay::SetEnabled(false);
    DevOverlay::Label({0, 0, 100, 20}, "hidden");
    EXPECT_TRUE(DevOverlay::labels().empty());
    EXPECT_EQ(DevOverlay::BuildFrame(640, 480, 0), nullptr);
}
