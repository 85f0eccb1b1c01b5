#pragma once
// The grab cycle every NPC kind of grab target shares. Standing, the NPC's body is kinematic and its own
// behaviour runs; grabbed, the body turns physical and the behaviour stops; released, it falls, probing
// the ground every physics step, and once the probe touches ground the body turns kinematic again where
// it is and the behaviour restarts. Only a landing ends the fall: an NPC grabbed again before it landed
// keeps being probed, so it may land in the wand's hold, after which the wand no longer moves it.

#include "engine/core/Ref.h"
#include "game/player/wand/MyPhysicsRaycaster.h"
#include "game/player/wand/WandMe.h"

class NpcWandMe : public WandMe {
    ENGINE_CLASS(NpcWandMe, WandMe)

  public:
    static constexpr float kGroundProbeRadius = 0.5f;

    void OnGrab() override;
    void OnRelease() override;

    bool IsFreeFall() const { return _isFreeFall; }

  protected:
    void FixedUpdate() override;

    // The NPC's own behaviour: switched off for the grab, on again after the landing.
    virtual void StopNpc() = 0;
    virtual void RestartNpc() = 0;

    // The NPC component beside this one, looked up once; logs once when it is missing.
    template <class T>
    T* Npc(engine::Ref<T>& cache, const char* typeName);

  private:
    MyPhysicsRaycaster* GroundRaycaster();
    void ReportMissing(const char* what) const;

    engine::Ref<MyPhysicsRaycaster> _groundRaycaster;
    bool _groundRaycasterLooked = false;
    bool _isFreeFall = false;
    bool _reportedMissing = false;
};

template <class T>
T* NpcWandMe::Npc(engine::Ref<T>& cache, const char* typeName) {
    if (!cache) cache = engine::Ref<T>(GetComponent<T>());
    if (!cache && !_reportedMissing) {
        _reportedMissing = true;
        ReportMissing(typeName);
    }
    return cache.get();
}
