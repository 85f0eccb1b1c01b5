#pragma once
// Facts about the running game and the one way it hands something to the desktop.

#include <string>
#include <string_view>

namespace engine::Application {

// The build's version text ("0.1.0"), compared exactly by the remote configuration.
std::string_view version();

// True for the addresses OpenURL accepts: http, https and the two store schemes (market://,
// itms-apps://), with no spaces or control characters.
bool IsOpenableUrl(std::string_view url);

// Opens `url` in the user's browser or store app through xdg-open (started directly, never through a
// shell) and returns at once. Anything but an openable address is refused with a logged error.
bool OpenURL(std::string_view url);

// The program that OpenURL starts, "xdg-open" unless set (tests point it at a recording script).
void SetUrlOpener(std::string program);

}  // namespace engine::Application
