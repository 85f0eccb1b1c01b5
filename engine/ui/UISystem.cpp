#include "engine/ui/UISystem.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

std::vector<UISystem::CanvasDraw>& Draws() {
    static std::vector<UISystem::CanvasDraw> draws;
    return draws;
}

void Walk(Transform* t, std::vector<Graphic*>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->Refresh();
    for (const auto& c : go->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back(g);
    for (Transform* child : t->children()) Walk(child, out);
}

class UIFrameSystem : public EngineSystem {
public:
    void OnRender() override { UISystem::Rebuild(); }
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
    // Before the renderer (order 0 and up), so it draws this frame's layout.
    AddSystem(std::make_shared<UIFrameSystem>(), -100);
}

void UISystem::RefreshHierarchy(RectTransform* root) {
    std::vector<Graphic*> ignored;
    if (root) Walk(root, ignored);
}

const std::vector<UISystem::CanvasDraw>& UISystem::Rebuild() {
    auto& draws = Draws();
    size_t used = 0;
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        // A canvas below another canvas is laid out by its parent's walk.
        if (canvas->transform()->parent() && canvas->transform()->parent()->gameObject()->GetComponentInParent<Canvas>())
            continue;
        canvas->FitToScreen();
        if (used == draws.size()) draws.push_back({});
        CanvasDraw& d = draws[used++];
        d.canvas = canvas;
        d.graphics.clear();
        Walk(canvas->transform(), d.graphics);
        for (size_t i = 0; i < d.graphics.size(); ++i) d.graphics[i]->depth_ = int(i);
    }
    draws.resize(used);
    return draws;
}

}  // namespace engine
