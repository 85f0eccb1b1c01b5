/*
 * Collects labels and debug text during a frame and turns them into ImGui draw data. Requests
 * gather in one shared state; after rendering, the subscribed DrawAfterFrame starts the OpenGL
 * backend if needed, calls BuildFrame and draws the result. BuildFrame only reads the requests, so
 * EndFrame has to follow it, or the next frame would show them again. The ImGui context is created
 * on first use, by either path, and kept.
 */
#include "engine/ui/DevOverlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderRuntime.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kFontPixels = 36;  // fonts are rasterised once at this size and scaled
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct OverlayState {
    bool enabled = true;
    std::vector<DevOverlay::LabelRequest> labels;
    size_t labelCount = 0;  // entries of `labels` in use this frame (the rest keep their storage)
    std::string text;
    ImGuiContext* context = nullptr;
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;
    bool glReady = false;
    bool glFailed = false;
};

OverlayState& State() {
    static OverlayState state;
    return state;
}

ImFont* AddFont(ImGuiIO& io, const char* path) {
    // Pairs of first and last code points, ended by 0. The array is static because ImGui keeps the
    // pointer and reads it when the atlas is built.
    static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x0100, 0x024F, 0x0370, 0x03FF,
                                      0x0400, 0x052F, 0x2000, 0x206F, 0};
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return nullptr;
    return io.Fonts->AddFontFromFileTTF(path, kFontPixels, nullptr, kRanges);
}

void EnsureContext() {
    OverlayState& s = State();
    if (s.context) return;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names stop ImGui from writing its settings and log files to the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    s.regular = AddFont(io, kRegular);
    s.bold = AddFont(io, kBold);
    if (!s.regular) {
        Debug::LogWarning("developer overlay: {} not found, using ImGui's built-in font", kRegular);
        s.regular = io.Fonts->AddFontDefault();
    }
    // From here on both font pointers are usable, so drawing code needs no null check.
    if (!s.bold) s.bold = s.regular;
    // Without a GPU backend the atlas is built here, so frames can be made with no window.
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(nullptr);
}

ImU32 ToImColor(Color c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and 1 stays at 255 because the cast
    // cuts 255.5 down.
    auto ch = [](float v) { return ImU32(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

void DrawAfterFrame() {
    OverlayState& s = State();
    if (!s.enabled || !RenderRuntime::active() || s.glFailed) return;
    // With nothing to show, neither the context nor the backend is started.
    if (s.labelCount == 0 && s.text.empty()) return;
    EnsureContext();
    if (!s.glReady) {
        s.glReady = ImGui_ImplOpenGL3_Init("#version 330 core");
        if (!s.glReady) {
            // The failure is remembered, so the error is logged once and later frames return
            // early.
            s.glFailed = true;
            Debug::LogError(
                "developer overlay: the ImGui OpenGL backend did not start; the overlay is not drawn");
            return;
        }
    }
    // The backend's new frame comes before ImGui's own, which BuildFrame starts.
    ImGui_ImplOpenGL3_NewFrame();
    if (const ImDrawData* data =
            DevOverlay::BuildFrame(Screen::width(), Screen::height(), Time::unscaledDeltaTime()))
        ImGui_ImplOpenGL3_RenderDrawData(const_cast<ImDrawData*>(data));
}

}  // namespace

void DevOverlay::Label(Rect rect, std::string_view text, const DevLabelStyle& style) {
    OverlayState& s = State();
    if (!s.enabled) return;
    // Grows only when every stored entry is in use; otherwise an old entry is overwritten and its
    // string keeps its capacity.
    if (s.labelCount == s.labels.size()) s.labels.emplace_back();
    LabelRequest& r = s.labels[s.labelCount++];
    r.rect = rect;
    r.text.assign(text);
    r.style = style;
}

std::string& DevOverlay::TextBuffer() {
    return State().text;
}

std::span<const DevOverlay::LabelRequest> DevOverlay::labels() {
    // Only the entries in use: trailing ones hold last frames' storage.
    return {State().labels.data(), State().labelCount};
}

bool DevOverlay::enabled() {
    return State().enabled;
}
void DevOverlay::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

const ImDrawData* DevOverlay::BuildFrame(int width, int height, float deltaTime) {
    OverlayState& s = State();
    if (!s.enabled) return nullptr;
    EnsureContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps the display at least 1 x 1, for instance when a window reports a size of zero.
    io.DisplaySize = ImVec2(float(std::max(width, 1)), float(std::max(height, 1)));
    // ImGui requires a positive time step, so a zero or negative delta is replaced by a sixtieth
    // of a second.
    io.DeltaTime = deltaTime > 0 ? deltaTime : 1.0f / 60.0f;
    ImGui::NewFrame();
    ImDrawList* draw = ImGui::GetForegroundDrawList();
    for (size_t i = 0; i < s.labelCount; ++i) {
        const LabelRequest& r = s.labels[i];
        // ImGui wants corners here, not a size: a rect at x 10 with width 100 clips from 10 to
        // 110.
        ImVec4 clip(r.rect.x, r.rect.y, r.rect.x + r.rect.width, r.rect.y + r.rect.height);
        draw->AddText(r.style.bold ? s.bold : s.regular, r.style.fontSize, ImVec2(r.rect.x, r.rect.y),
                      ToImColor(r.style.color), r.text.data(), r.text.data() + r.text.size(), r.rect.width,
                      &clip);
    }
    if (!s.text.empty()) {
        // A dark backing keeps the lines readable over any scene.
        ImVec2 size =
            s.regular->CalcTextSizeA(16, io.DisplaySize.x, 0, s.text.data(), s.text.data() + s.text.size());
        // The text starts at (10, 10), so a box from 6 to 14 plus the text size leaves a margin of
        // 4 pixels on each side.
        draw->AddRectFilled(ImVec2(6, 6), ImVec2(14 + size.x, 14 + size.y), IM_COL32(0, 0, 0, 140));
        draw->AddText(s.regular, 16, ImVec2(10, 10), IM_COL32_WHITE, s.text.data(),
                      s.text.data() + s.text.size());
    }
    ImGui::Render();
    return ImGui::GetDrawData();
}

void DevOverlay::EndFrame() {
    OverlayState& s = State();
    // Only the count is reset; the label entries stay allocated for the next frame.
    s.labelCount = 0;
    s.text.clear();
}

void DevOverlay::Install() {
    // A second subscription would draw the overlay twice per frame, so repeated calls return
    // early.
    static bool installed = false;
    if (installed) return;
    installed = true;
    RenderRuntime::AfterRender().Subscribe([] { DrawAfterFrame(); });
}

}  // namespace engine

ENGINE_ON_TEST_RESET() {
    engine::DevOverlay::EndFrame();
    engine::DevOverlay::SetEnabled(true);
}
