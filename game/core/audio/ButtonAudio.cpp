/*
 * Ties a button's click event to the shared sound manager. Start finds the button and subscribes;
 * each click then looks the manager up afresh, so the manager may appear after this component has
 * started.
 */
#include "game/core/audio/ButtonAudio.h"

#include "engine/log/Debug.h"
#include "game/core/audio/AudioManager.h"

using namespace engine;

ENGINE_REGISTER(ButtonAudio, "ButtonAudio") {
    r.Field("_clickClip", &ButtonAudio::_clickClip);
    r.Field("_btn", &ButtonAudio::_btn);
}

void ButtonAudio::Start() {
    if (!_btn) _btn = GetComponent<Button>();
    Button* button = _btn.get();
    if (!button) {
        Debug::LogError("{}: there is no button to play the click for", DebugPath());
        return;
    }
    // The listener goes with this component when it is destroyed.
    button->onClick.AddListener(this, &ButtonAudio::HandleClick);
}

void ButtonAudio::HandleClick() {
    AudioManager* manager = AudioManager::Instance.get();
    if (!manager) {
        Debug::LogWarning("{}: there is no AudioManager; the click is not played", DebugPath());
        return;
    }
    // The returned player is not kept, so a click sound is not stopped from here.
    manager->PlaySound(_clickClip.get());
}
