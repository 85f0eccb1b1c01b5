/*
 * Tracks the current and previous camera kinds plus the active rig. Every switch, including the
 * one back, goes through SetActiveCamera, and the camera getters read the rig it stored.
 */
#include "game/core/CamerasManager.h"

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"

using namespace engine;

Ref<CamerasManager> CamerasManager::Instance;

ENGINE_ON_TEST_RESET() {
    CamerasManager::Instance.reset();
}

ENGINE_REGISTER(CamerasManager, "CamerasManager") {
    r.Field("_camHandlers", &CamerasManager::_camHandlers);
    r.Handler("SetActiveCamera", &CamerasManager::SetActiveCamera);
    r.Handler("SwitchToPrevCamera", &CamerasManager::SwitchToPrevCamera);
}

void CamerasManager::Awake() {
    Instance = this;
}

MyCameraHandler* CamerasManager::FindRig(GameCameraType camType) const {
    // Empty references are skipped, and with duplicate kinds the first in the list wins.
    for (const Ref<MyCameraHandler>& ref : _camHandlers)
        if (MyCameraHandler* rig = ref.get(); rig && rig->CamType() == camType) return rig;
    return nullptr;
}

void CamerasManager::SetActiveCamera(GameCameraType camType) {
    if (camType == _state) return;
    // Looked up before any state changes, so a missing rig leaves both kinds and the active rig as
    // they were.
    MyCameraHandler* rig = FindRig(camType);
    if (!rig) {
        Debug::LogWarning("{}: there is no camera rig of kind {}; the current camera stays", DebugPath(),
                          GameCameraTypeName(camType));
        return;
    }
    _prevState = _state;
    _state = camType;
    for (const Ref<MyCameraHandler>& ref : _camHandlers)
        if (MyCameraHandler* each = ref.get()) each->Enable(false);
    _activeHandler = rig;
    rig->Enable(true);
    // Raised last, so listeners already see the new state and rig.
    CamChangedEvent.Invoke();
}

void CamerasManager::SwitchToPrevCamera() {
    // The switch swaps the two kinds: after Car to Fps, one call returns to Car and a second goes
    // to Fps again.
    SetActiveCamera(_prevState);
}

Camera* CamerasManager::ActiveCamera() const {
    MyCameraHandler* rig = _activeHandler.get();
    return rig ? rig->ActualCamera() : nullptr;
}

Transform* CamerasManager::ActiveCameraTransform() const {
    MyCameraHandler* rig = _activeHandler.get();
    return rig ? rig->CameraTransform() : nullptr;
}
