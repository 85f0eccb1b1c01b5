/*
 * Reads the draw list kept by UISystem and lets each graphic write its quads through one shared
 * writer, which is set up anew for every element.
 */
#include "engine/ui/UIRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIQuadWriter.h"
#include "engine/ui/UISystem.h"

namespace engine {

void UIRenderer::AppendOverlay(std::vector<OverlayQuad>& out) {
    UIQuadWriter writer(out);
    for (const UISystem::CanvasDraw& d : UISystem::Current()) {
        for (Graphic* g : d.graphics) {
            if (!g->drawn() || !g->IsAlive()) continue;
            if (!writer.Begin(*g, d.canvas->sortingOrder)) continue;
            // An exception costs only the rest of this element; quads it has already added stay in
            // the list.
            try {
                g->PopulateQuads(writer);
            } catch (const std::exception& e) {
                Debug::LogError("{} failed to draw: {}", g->DebugPath(), e.what());
            }
        }
    }
}

void UIRenderer::Install() {
    // A second subscription would append every quad twice per frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    RenderRuntime::BeforeRender().Subscribe([](RenderFrame& frame) { AppendOverlay(frame.overlay); });
}

}  // namespace engine
