/*
 * Follows each rocket through its own events: spawning subscribes, a chosen target takes a marker
 * from the pool, and going off or destruction returns it. The map from rocket to marker ties these
 * steps together and keeps it to one marker per rocket.
 */
#include "game/npc/rocket/RocketsLandingMarkersPlacer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/npc/rocket/RocketsFactory.h"

ENGINE_REGISTER(RocketsLandingMarkersPlacer, "RocketsLandingMarkersPlacer") {
    r.Field("markers", &RocketsLandingMarkersPlacer::markers);
}

void RocketsLandingMarkersPlacer::Start() {
    if (!RocketsFactory::Instance) {
        engine::Debug::LogError("RocketsLandingMarkersPlacer '{}': the scene has no RocketsFactory",
                                gameObject()->name());
        return;
    }
    // Done in Start because the factory sets Instance in its Awake.
    RocketsFactory::Instance->OnRocketSpawned.Add(this, &RocketsLandingMarkersPlacer::HandleRocketSpawned);
}

void RocketsLandingMarkersPlacer::HandleRocketSpawned(RocketBehaviour* rocket) {
    if (!rocket) return;
    engine::Ref<RocketBehaviour> ref(rocket);
    rocket->OnTargetSelected.Subscribe(this, [this, ref] {
        if (ref) ShowMarker(ref.get());
    });
    // The address serves only as a map key and is not dereferenced, so it still works while the
    // rocket is being destroyed.
    const RocketBehaviour* key = rocket;
    rocket->OnTrigger.Subscribe(this, [this, key] { ReturnMarker(key); });
    rocket->OnDestroyEvent.Subscribe(this, [this, key] { ReturnMarker(key); });
}

void RocketsLandingMarkersPlacer::ShowMarker(RocketBehaviour* rocket) {
    if (!markers || _rocketTargetMarkers.count(rocket)) return;
    RocketHitMarker* marker = nullptr;
    // When the pool has nothing to lend, the rocket flies unmarked.
    if (!markers->TakeObject(marker)) return;
    _rocketTargetMarkers.emplace(rocket, engine::Ref<RocketHitMarker>(marker));
    marker->SetMarkerPosition(rocket->GetTargetPosition());
    marker->gameObject()->SetActive(true);
}

void RocketsLandingMarkersPlacer::ReturnMarker(const RocketBehaviour* rocket) {
    auto found = _rocketTargetMarkers.find(rocket);
    // A rocket that goes off and is then destroyed comes here twice; the second call finds no
    // entry and does nothing.
    if (found == _rocketTargetMarkers.end()) return;
    // Copied out first, since erasing the entry destroys the stored reference.
    engine::Ref<RocketHitMarker> marker = found->second;
    _rocketTargetMarkers.erase(found);
    if (!marker) return;
    if (markers) markers->ReturnObject(marker.get());
    marker->gameObject()->SetActive(false);
}
