#pragma once
// The game's own in-game advertising stand-in. Once started it serves the InGameAdSurface components of
// the loaded scenes: every frame, after the game's Update, it takes a tap (the primary touch, or else the
// left mouse button) and traces it from its camera. A tap is a press and a release over the same
// surface; it switches that surface's image when the surface's click switch is on at both ends and no
// element on the user-interface layer "UI" is under the pointer. Only the nearest surface along the ray
// is considered, and only if the camera draws its layer.
//
// One instance serves at a time: starting another one hands the surfaces over to it.

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/sdk/ingame/InGameAdvertising.h"

namespace engine::sdk {

class InGameAdSurface;

class LocalInGameAds : public InGameAdvertising {
  public:
    LocalInGameAds();
    ~LocalInGameAds() override;
    LocalInGameAds(const LocalInGameAds&) = delete;
    LocalInGameAds& operator=(const LocalInGameAds&) = delete;

    void SetConsent(bool granted) override;
    void Start() override;
    void Stop() override;
    void SetMainCamera(Camera* camera) override;

    bool isStarted() const;
    bool consent() const;
    // The bound camera, or null (never bound, unbound, or destroyed with its scene).
    Camera* mainCamera() const;
    int startCalls() const;

    // The surface a tap at `screenPoint` would reach past the UI, whatever its click switch: null when
    // no camera is bound, a "UI" element is there, or no surface is hit.
    InGameAdSurface* SurfaceAt(Vector2 screenPoint) const;
    // Whether an element on the layer "UI" is under `screenPoint`.
    static bool IsPointerOverUI(Vector2 screenPoint);

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

}  // namespace engine::sdk
