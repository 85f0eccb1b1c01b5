/*
 * Keeps a list of the enabled canvases, fits a canvas to the screen and works out the scale of its
 * contents. Enabling and disabling edit the shared list, and CollectActiveCanvases copies it out
 * in drawing order. FitToScreen takes the factor from an enabled CanvasScaler on the same object,
 * or 1 without one, and writes it into the RectTransform.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Canvases between OnEnable and OnDisable, in the order they were enabled.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

ENGINE_DEFINE_ENUM(CanvasScaleMode, "CanvasScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}})

ENGINE_REGISTER(Canvas, "Canvas") {
    r.Field("sortingOrder", &Canvas::sortingOrder);
}
ENGINE_REGISTER(CanvasScaler, "CanvasScaler") {
    r.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    r.Field("scaleFactor", &CanvasScaler::scaleFactor);
    r.Field("referenceResolution", &CanvasScaler::referenceResolution);
    r.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ComputeScale(float w, float h) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1;
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blends the two ratios as logarithms, so double width and half height cancel out at 0.5. With
    // a 1920 x 1080 reference, a 3840 x 1080 screen and a match of 0.5, the logs are 1 and 0, and
    // the scale is 2 to the power 0.5, about 1.41.
    float logW = std::log2(w / referenceResolution.x), logH = std::log2(h / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

void Canvas::Awake() {
    UISystem::EnsureRegistered();
    if (!rectTransform())
        Debug::LogError("The canvas {} needs a RectTransform as its first component", DebugPath());
}

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float w = float(Screen::width()), h = float(Screen::height());
    auto* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScale(w, h) : 1.0f;
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    // With stretched anchors sizeDelta is added to the parent's size: at w = 3840 and scale 2 it
    // is -1920, leaving 1920 units that the local scale doubles again.
    rt->sizeDelta = {w / scaleFactor_ - w, h / scaleFactor_ - h};
    if (!(rt->localScale() == Vector3{scaleFactor_, scaleFactor_, scaleFactor_}))
        rt->SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    rt->Refresh();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    CollectActiveCanvases(canvases);
    return canvases;
}

void Canvas::CollectActiveCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled())
        if (c->rectTransform()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

// Covers a canvas destroyed while still listed; erasing one already removed does nothing.
Canvas::~Canvas() {
    std::erase(Enabled(), this);
}

}  // namespace engine
