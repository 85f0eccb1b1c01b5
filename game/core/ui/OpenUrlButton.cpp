/*
 * On a click, puts the current address to the application's link test and opens it only when the
 * test accepts it; a refused address is logged in full.
 */
#include "game/core/ui/OpenUrlButton.h"

#include "engine/io/Application.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(OpenUrlButton, "OpenUrlButton") {
    r.Field("_url", &OpenUrlButton::_url);
    r.Handler("SetUrl", &OpenUrlButton::SetUrl);
}

void OpenUrlButton::OnClick() {
    if (!engine::Application::IsOpenableUrl(_url)) {
        engine::Debug::LogError(
            "OpenUrlButton {}: '{}' is not an http, https or store link; nothing was opened", DebugPath(),
            _url);
        return;
    }
    engine::Application::OpenURL(_url);
}
