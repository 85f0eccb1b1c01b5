/*
 * Runs the user interface's part of each frame: input, then layout, then the end-of-frame step of
 * the development overlay. Rebuild fits each outermost canvas to the screen and walks its tree
 * from parent to child, laying out rectangles and storing in each graphic the masks and alpha it
 * inherits. The walk also fills the draw list that UIRenderer reads through Current, so Rebuild
 * has to run before the overlay is appended. The list holds raw pointers and is cleared on reset.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIInputModule.h"
#include "engine/ui/UIRenderer.h"

namespace engine {
namespace {

std::vector<UISystem::CanvasDraw>& Draws() {
    static std::vector<UISystem::CanvasDraw> draws;
    return draws;
}

std::vector<Canvas*>& CanvasScratch() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// What the elements above pass down: the clip of their masks and their groups' alpha.
struct Inherited {
    Rect clip;
    Rect maskRect;
    bool hasMask = false;
    Rect outerClip;
    bool hasOuterMask = false;
    float alpha = 1;
};

// Rectangles that do not meet give a size of zero, not a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

template <class T>
T* Enabled(GameObject* go) {
    T* c = go->GetComponent<T>();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

}  // namespace

class UISystemWalk {
  public:
    // Inherited is passed by value, so what an element changes reaches its descendants but not its
    // siblings. An inactive object ends the walk for its whole subtree.
    static void Walk(Transform* t, Inherited in, std::vector<Graphic*>* out) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt) {
            // Runs before the children are visited, so they are placed inside a parent that is
            // already up to date.
            rt->Refresh();
            if (LayoutRebuilder::IsLayoutRoot(*rt)) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
        }
        // Alpha multiplies down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores
        // its parents starts again from its own value.
        if (auto* group = Enabled<CanvasGroup>(go))
            in.alpha = group->ignoreParentGroups ? group->alpha : in.alpha * group->alpha;
        Mask* mask = Enabled<Mask>(go);
        if (out) {
            for (const auto& c : go->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->IsAlive() || !g->enabled()) continue;
                // These values are stored before this element's own mask is applied below, so a
                // mask does not clip its own graphic. The element's own group alpha is already
                // included.
                g->clipRect_ = in.clip;
                g->maskRect_ = in.maskRect;
                g->hasMask_ = in.hasMask;
                g->outerClip_ = in.outerClip;
                g->hasOuterMask_ = in.hasOuterMask;
                g->groupAlpha_ = in.alpha;
                // The graphic of a hidden mask still joins the list and gets a depth; it is only
                // marked as not drawn.
                g->drawn_ = !(mask && !mask->showMaskGraphic);
                out->push_back(g);
            }
        }
        if (rt && (mask || Enabled<RectMask2D>(go))) {
            Rect r = rt->screenRect();
            // The outer clip must be saved before clip is narrowed, as elements drawn outside the
            // mask are still bound by the masks further up.
            in.outerClip = in.clip;
            in.hasOuterMask = in.hasMask;
            // hasMask tells the first mask, which has nothing to intersect with, from nested masks
            // whose common area is empty.
            in.clip = in.hasMask ? Intersect(in.clip, r) : r;
            in.maskRect = r;
            in.hasMask = true;
        }
        for (Transform* child : t->children())
            Walk(child, in, out);
    }
};

namespace {

class UIFrameSystem : public EngineSystem {
  public:
    void OnInput() override { UIInputModule::ProcessFrame(); }
    void OnRender() override { UISystem::Rebuild(); }
    void OnEndOfFrame() override { DevOverlay::EndFrame(); }
    void OnReset() override {
        Draws().clear();
        EventSystem::Reset();
    }
};

bool registered = false;

}  // namespace

void UISystem::EnsureRegistered() {
    if (registered) return;
    registered = true;
    // Input after the input module's own system (order 0) has applied this frame's devices; the layout
    // before the renderer (order 0 and up), so it draws this frame's layout.
    AddSystem(std::make_shared<UIFrameSystem>(), -100);
    UIRenderer::Install();
    DevOverlay::Install();
}

// Without a list the walk only refreshes rectangles and layout; the graphics' stored clips and
// alpha, and the draw list, stay as they are.
void UISystem::RefreshHierarchy(RectTransform* root) {
    if (root) UISystemWalk::Walk(root, {}, nullptr);
}

const std::vector<UISystem::CanvasDraw>& UISystem::Current() {
    return Draws();
}

const std::vector<UISystem::CanvasDraw>& UISystem::Rebuild() {
    auto& draws = Draws();
    auto& canvases = CanvasScratch();
    Canvas::CollectActiveCanvases(canvases);
    // Counts the entries reused from the last frame; clearing their graphics instead of the whole
    // list keeps the storage of those vectors.
    size_t used = 0;
    for (Canvas* canvas : canvases) {
        // A canvas below another canvas is laid out by its parent's walk.
        if (canvas->transform()->parent() &&
            canvas->transform()->parent()->gameObject()->GetComponentInParent<Canvas>())
            continue;
        canvas->FitToScreen();
        if (used == draws.size()) draws.push_back({});
        CanvasDraw& d = draws[used++];
        d.canvas = canvas;
        d.graphics.clear();
        UISystemWalk::Walk(canvas->transform(), {}, &d.graphics);
        // Depth is the position in the outermost canvas's list, so it also runs on through nested
        // canvases.
        for (size_t i = 0; i < d.graphics.size(); ++i)
            d.graphics[i]->depth_ = int(i);
    }
    // Drops entries left over from a frame with more canvases, whose pointers may be stale.
    draws.resize(used);
    return draws;
}

}  // namespace engine
