/*
 * Polls the three tool keys once per frame, in the order add, remove, grab, and forwards presses
 * and releases to the wand bound to MagicWandController. With no wand bound, the frame's key
 * changes are ignored. On a press the tool acts first and the line starts afterwards.
 */
#include "game/player/wand/SandboxInputManager.h"

#include "engine/core/StaticReset.h"
#include "engine/input/touch/TouchControls.h"
#include "game/player/wand/MagicWandController.h"

engine::Ref<SandboxInputManager> SandboxInputManager::Instance;

ENGINE_ON_TEST_RESET() {
    SandboxInputManager::Instance.reset();
}

ENGINE_REGISTER(SandboxInputManager, "SandboxInputManager") {
    r.Field("_toolAddKey", &SandboxInputManager::_toolAddKey);
    r.Field("_toolRemoveKey", &SandboxInputManager::_toolRemoveKey);
    r.Field("_toolGrabKey", &SandboxInputManager::_toolGrabKey);
}

void SandboxInputManager::Awake() {
    Instance = engine::Ref<SandboxInputManager>(this);
}

MagicWand* SandboxInputManager::PlayerWand() {
    return MagicWandController::Instance ? MagicWandController::Instance->Wand() : nullptr;
}

void SandboxInputManager::Update() {
    using engine::TouchControls;
    MagicWand* wand = PlayerWand();
    if (!wand) return;
    // Each call may end with the wand's own object gone (a spawn or removal handler, say); the Ref
    // tells the steps after it.
    const engine::Ref<MagicWand> ref(wand);

    // The ref is tested again after each tool call, because the raw pointer would dangle if the
    // call destroyed the wand.
    if (TouchControls::GetKeyDown(_toolAddKey)) {
        wand->Spawn();
        if (ref) wand->OnButtonDown();
    } else if (TouchControls::GetKeyUp(_toolAddKey)) {
        wand->OnButtonUp();
    }
    if (!ref) return;

    if (TouchControls::GetKeyDown(_toolRemoveKey)) {
        wand->TryRemove();
        if (ref) wand->OnButtonDown();
    } else if (TouchControls::GetKeyUp(_toolRemoveKey)) {
        wand->OnButtonUp();
    }
    if (!ref) return;

    if (TouchControls::GetKeyDown(_toolGrabKey)) {
        // Grabbing before OnButtonDown lets the line see the held object when it starts, and
        // RayDrawer::Draw sizes its arc from that.
        wand->TryGrab();
        if (ref) wand->OnButtonDown();
        return;
    }
    if (TouchControls::GetKeyUp(_toolGrabKey)) {
        // The object is let go before the line is stopped.
        wand->Release();
        if (ref) wand->OnButtonUp();
    }
}
