#pragma once
// What the respawning pickup spawners share: their points are the spawn points under a holder, and a free
// point gets a random template of theirs, which frees the point again a minute after it is taken.

#include <string_view>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "game/core/MySpawnPoint.h"
#include "game/core/StaticFunctions.h"

namespace SpawnPointFilling {

// Seconds a point stays taken after its pickup is collected.
inline constexpr float kAvailableDelay = 60;

// Every spawn point under `holder`, inactive ones included; none (logged) without a holder.
inline std::vector<engine::Ref<MySpawnPoint>> CollectPoints(engine::Transform* holder,
                                                            std::string_view spawner) {
    std::vector<engine::Ref<MySpawnPoint>> points;
    if (!holder) {
        engine::Debug::LogError("{} has no spawn points holder", spawner);
        return points;
    }
    for (MySpawnPoint* point : holder->GetComponentsInChildren<MySpawnPoint>(true))
        points.emplace_back(point);
    return points;
}

// Fills `point` unless it is taken: a random template at the point's position, with no rotation, the point
// set to call `refill` once it is free again, and `hook` given the new pickup so that collecting it starts
// the point's release. Missing templates leave the point empty with an error.
template <class TPickup, class Hook>
void SpawnAt(MySpawnPoint* point, const std::vector<engine::Ref<TPickup>>& templates,
             MySpawnPoint::BecomeAvailableCallback refill, std::string_view spawner, Hook hook) {
    if (!point || point->IsOccupied()) return;
    engine::Ref<TPickup> chosen = StaticFunctions::GetRandomElement(templates);
    if (!chosen) {
        engine::Debug::LogError("{} has no pickup template to place at '{}'", spawner,
                                point->gameObject()->name());
        return;
    }
    TPickup* pickup = engine::Instantiate(chosen, point->Trns()->position(), engine::Quaternion::identity());
    point->Init(std::move(refill), kAvailableDelay);
    engine::Ref<MySpawnPoint> target(point);
    hook(*pickup, [target] {
        if (MySpawnPoint* p = target.get()) p->OnBecomeAvailable();
    });
    point->Occupy(true);
}

}  // namespace SpawnPointFilling
