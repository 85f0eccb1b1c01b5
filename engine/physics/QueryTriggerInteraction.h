#pragma once
// Whether a ray, sweep or overlap query sees trigger colliders. UseGlobal follows the world's setting
// (PhysicsWorld::SetQueriesHitTriggers, true until changed).

#include "engine/core/EnumInfo.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };
ENGINE_DECLARE_ENUM(QueryTriggerInteraction);

}  // namespace engine
