/*
 * Each call is appended to a list as text and its effect kept in plain fields; nothing is served.
 */
#include "engine/sdk/ingame/ScriptedInGameAds.h"

#include "engine/render/Camera.h"

namespace engine::sdk {

ScriptedInGameAds::~ScriptedInGameAds() = default;

void ScriptedInGameAds::SetConsent(bool granted) {
    consent_ = granted;
    calls_.push_back(granted ? "SetConsent true" : "SetConsent false");
}

void ScriptedInGameAds::Start() {
    started_ = true;
    ++startCalls_;
    calls_.push_back("Start");
}

void ScriptedInGameAds::Stop() {
    started_ = false;
    calls_.push_back("Stop");
}

void ScriptedInGameAds::SetMainCamera(Camera* camera) {
    camera_ = camera;
    // The name is copied into the entry at the time of the call, so the record stays readable
    // after the camera is destroyed.
    calls_.push_back("SetMainCamera " + (camera ? camera->gameObject()->name() : std::string("none")));
}

Camera* ScriptedInGameAds::mainCamera() const {
    return camera_.get();
}

}  // namespace engine::sdk
