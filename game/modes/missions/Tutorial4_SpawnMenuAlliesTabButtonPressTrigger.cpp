/*
 * Finds the spawn menu's allies button once during initialisation, listens for its clicks, and
 * drops the listener on destruction.
 */
#include "game/modes/missions/Tutorial4_SpawnMenuAlliesTabButtonPressTrigger.h"

#include "game/modes/tutorial/SandboxGamePanelParts.h"

namespace MyMissions {

ENGINE_REGISTER(Tutorial4_SpawnMenuAlliesTabButtonPressTrigger,
                "MyMissions.Tutorial4_SpawnMenuAlliesTabButtonPressTrigger") {}

void Tutorial4_SpawnMenuAlliesTabButtonPressTrigger::Init() {
    SandboxGamePanelParts* parts = SandboxGamePanelParts::Instance.get();
    // Null covers both cases, no panel parts and parts without the button, so one check below
    // handles them.
    engine::Button* button = parts ? parts->GetSpawnMenuAlliesButton() : nullptr;
    if (!button) {
        engine::Debug::LogError(
            "{}: there is no spawn-menu allies button to watch, so the trigger can never fire", DebugPath());
        return;
    }
    // Remembered so that OnDestroy removes the listener from this very button, without asking the
    // panel parts again.
    _listenedButton = button;
    button->onClick.AddListener(this, &Tutorial4_SpawnMenuAlliesTabButtonPressTrigger::OnClick);
}

void Tutorial4_SpawnMenuAlliesTabButtonPressTrigger::OnDestroy() {
    // Empty when Init found no button, in which case there is no listener to remove.
    if (engine::Button* button = _listenedButton.get())
        button->onClick.RemoveListener(this, &Tutorial4_SpawnMenuAlliesTabButtonPressTrigger::OnClick);
    _listenedButton.reset();
}

}  // namespace MyMissions
