/*
 * Follows one tap at a time from press to release over the ad surfaces. A system registered on the
 * first start runs each frame, locks the weakly held core that is serving and hands it the pointer
 * input; when none is serving it does nothing. The core picks the surface under the pointer by
 * ray, remembers it at the press and reports the tap only if the release finds the same one. Start
 * and Stop decide whose core is served, while the public class mostly forwards to its own core.
 */
#include "engine/sdk/ingame/LocalInGameAds.h"

#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/sdk/ingame/InGameAdSurface.h"
#include "engine/ui/EventSystem.h"

namespace engine::sdk {

// Owned through a shared_ptr so the frame system can hold it weakly: once the owning instance is
// gone the lock fails and no input reaches it.
struct LocalInGameAds::Core {
    bool consent = false;
    bool started = false;
    int startCalls = 0;
    Ref<Camera> camera;

    // The tap under way: the surface the press landed on, and the finger (-1: the mouse).
    Ref<InGameAdSurface> pressed;
    int pressFinger = -1;

    // Surfaces that are not clickable still take part, so one in front blocks a clickable one
    // behind it. Layers the camera does not draw are skipped before the ray test.
    InGameAdSurface* SurfaceAt(Vector2 point) const {
        Camera* cam = camera.get();
        if (!cam || IsPointerOverUI(point)) return nullptr;
        const Ray ray = cam->ScreenPointToRay({point.x, point.y, 0});
        InGameAdSurface* nearest = nullptr;
        float nearestDistance = 0;
        for (InGameAdSurface* s : InGameAdSurface::enabledSurfaces()) {
            if (!cam->cullingMask.Contains(s->gameObject()->layer())) continue;
            // The comparison is strict, so of two surfaces at equal distance the one listed first
            // stays.
            if (std::optional<float> d = s->Intersect(ray); d && (!nearest || *d < nearestDistance)) {
                nearest = s;
                nearestDistance = *d;
            }
        }
        return nearest;
    }

    void Press(Vector2 point, int finger) {
        InGameAdSurface* s = SurfaceAt(point);
        // A press on a surface whose switch is off stores null, so turning the switch on before
        // the release does not make it a tap.
        pressed = s && s->clickable ? s : nullptr;
        pressFinger = finger;
    }

    void Release(Vector2 point) {
        InGameAdSurface* s = pressed.get();
        // Cleared before Tapped runs, so whatever that call triggers finds no tap under way.
        pressed.reset();
        if (s && s->clickable && SurfaceAt(point) == s) s->Tapped();
    }

    // One frame of pointer input.
    void Frame() {
        if (!started) return;
        if (Input::touchCount() > 0) {
            for (int i = 0; i < Input::touchCount(); ++i) {
                const Touch t = Input::GetTouch(i);
                // Only the touch at index 0 can begin a tap; from then on it is followed by finger
                // id, because its index may change as other fingers come and go.
                if (i == 0 && t.phase == TouchPhase::Began) Press(t.position, t.fingerId);
                if (t.fingerId != pressFinger || !pressed) continue;
                if (t.phase == TouchPhase::Ended) Release(t.position);
                if (t.phase == TouchPhase::Canceled) pressed.reset();
            }
            // The mouse is not read while there are touches, so a contact that is also reported as
            // a mouse click is not handled twice.
            return;
        }
        const Vector2 mouse = Input::mousePosition();
        if (Input::GetMouseButtonDown(0)) Press(mouse, -1);
        // A mouse release cannot finish a press made by a finger, since that press stored the
        // finger's id instead of -1.
        if (Input::GetMouseButtonUp(0) && pressFinger == -1 && pressed) Release(mouse);
    }
};

namespace {

std::weak_ptr<LocalInGameAds::Core>& Serving() {
    static std::weak_ptr<LocalInGameAds::Core> serving;
    return serving;
}

// Runs after Update, so a click switch the game sets on the frame of a press counts for that press.
class InGameAdsSystem : public EngineSystem {
  public:
    void OnAnimate(float) override {
        if (auto core = Serving().lock()) core->Frame();
    }
    void OnReset() override {
        if (auto core = Serving().lock()) core->pressed.reset();
    }
};

// The system outlives every instance, so it is added once; a second copy would process the same
// input twice per frame.
void EnsureSystem() {
    static bool added = false;
    if (added) return;
    added = true;
    AddSystem(std::make_shared<InGameAdsSystem>(), 0);
}

}  // namespace

LocalInGameAds::LocalInGameAds() : core_(std::make_shared<Core>()) {}

LocalInGameAds::~LocalInGameAds() {
    Stop();
}

void LocalInGameAds::SetConsent(bool granted) {
    core_->consent = granted;
}

void LocalInGameAds::Start() {
    ++core_->startCalls;
    if (core_->started) {
        Debug::Log("In-game ads: Start was called again; already serving");
        return;
    }
    EnsureSystem();
    if (auto other = Serving().lock(); other && other != core_) {
        Debug::LogWarning("In-game ads: a second SDK instance was started and takes over the surfaces");
        // The replaced instance now reads as stopped, so its own later Stop returns early and
        // leaves the new one serving.
        other->started = false;
        other->pressed.reset();
    }
    core_->started = true;
    Serving() = core_;
    Debug::Log("In-game ads: started ({} consent)", core_->consent ? "with" : "without");
}

void LocalInGameAds::Stop() {
    if (!core_->started) return;
    core_->started = false;
    core_->pressed.reset();
    if (Serving().lock() == core_) Serving().reset();
    Debug::Log("In-game ads: stopped");
}

void LocalInGameAds::SetMainCamera(Camera* camera) {
    core_->camera = camera;
    core_->pressed.reset();  // a tap begun through another camera does not finish through this one
}

bool LocalInGameAds::isStarted() const {
    return core_->started;
}
bool LocalInGameAds::consent() const {
    return core_->consent;
}
Camera* LocalInGameAds::mainCamera() const {
    return core_->camera.get();
}
int LocalInGameAds::startCalls() const {
    return core_->startCalls;
}

InGameAdSurface* LocalInGameAds::SurfaceAt(Vector2 screenPoint) const {
    return core_->SurfaceAt(screenPoint);
}

bool LocalInGameAds::IsPointerOverUI(Vector2 screenPoint) {
    const int uiLayer = LayerMask::NameToLayer("UI");
    // Without a layer of that name nothing counts as user interface, and taps go through to the
    // surfaces.
    if (uiLayer < 0) return false;
    static std::vector<RaycastResult> hits;  // reused: no allocation per tap
    EventSystem::RaycastAll(screenPoint, hits);
    for (const RaycastResult& h : hits)
        if (h.layer == uiLayer) return true;
    return false;
}

}  // namespace engine::sdk
