#pragma once
// Where the task lines of a level are written: the step-text renderer of the tutorial overlay panel.

#include "engine/core/Component.h"
#include "game/modes/tutorial/TutorialStepDataRenderer.h"

namespace MyMissions {

// The renderer of the registered SandboxTutorialPanel; null (logged with the caller's path when the
// panel or its renderer is missing) without it.
TutorialStepDataRenderer* FindTaskLineRenderer(const engine::Component& caller);

}  // namespace MyMissions
