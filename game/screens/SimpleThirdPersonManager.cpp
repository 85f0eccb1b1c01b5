/*
 * Shows the scene's panel once the services are ready and sets the cursor's lock state again on
 * each update.
 */
#include "game/screens/SimpleThirdPersonManager.h"

#include "engine/input/Cursor.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/SimpleThirdPersonPanel.h"

ENGINE_REGISTER(SimpleThirdPersonManager, "SimpleThirdPersonManager") {}

void SimpleThirdPersonManager::OnServicesReady() {
    UIManager::Instance->ShowPanel<SimpleThirdPersonPanel>();
}

void SimpleThirdPersonManager::Update() {
    // Repeated every update, so a lock set elsewhere in the meantime does not last.
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
}
