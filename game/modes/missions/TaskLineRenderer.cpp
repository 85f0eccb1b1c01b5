/*
 * Goes from the caller to the tutorial panel and on to its step-text renderer, giving null if
 * either is missing. The lookup runs on every call, so callers need not hold the renderer.
 */
#include "game/modes/missions/TaskLineRenderer.h"

#include "game/modes/missions/LevelPanels.h"
#include "game/modes/tutorial/SandboxTutorialPanel.h"

namespace MyMissions {

TutorialStepDataRenderer* FindTaskLineRenderer(const engine::Component& caller) {
    SandboxTutorialPanel* panel = LevelPanels::Find<SandboxTutorialPanel>(caller);
    if (!panel) return nullptr;
    TutorialStepDataRenderer* renderer = panel->GetStepDataRenderer();
    // Only a missing renderer is logged here; the missing-panel case returns earlier and leaves
    // any report to the lookup.
    if (!renderer)
        engine::Debug::LogError("{}: the SandboxTutorialPanel has no tutorialStepDataRenderer",
                                caller.DebugPath());
    return renderer;
}

}  // namespace MyMissions
