#pragma once
// The in-game advertising SDK as the game sees it: ad surfaces placed in the 3D levels (billboards,
// screens) are served once the SDK is started; the game passes the user's consent first and keeps the
// SDK's camera equal to the main camera, which the surfaces are hit-tested from.

namespace engine {
class Camera;
}

namespace engine::sdk {

class InGameAdvertising {
  public:
    virtual ~InGameAdvertising() = default;
    // Whether the user agreed to personalised advertising; read at Start.
    virtual void SetConsent(bool granted) = 0;
    // Starts serving the surfaces; a second call is received and changes nothing more.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // The camera taps on surfaces are traced from; null unbinds it (no surface takes taps then).
    virtual void SetMainCamera(Camera* camera) = 0;
};

}  // namespace engine::sdk
