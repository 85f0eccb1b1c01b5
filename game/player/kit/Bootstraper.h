#pragma once
// The kit's boot step: fills the service locator once per application start, before the first scene is
// loaded, so every component of that scene can already reach the services.

namespace Vellorin::Skelvane {

class Bootstraper {
  public:
    // A new locator with the game-mode service and the audio service on a new "Sound Manager" object that
    // survives scene loads.
    static void Initialize();
};

}  // namespace Vellorin::Skelvane
