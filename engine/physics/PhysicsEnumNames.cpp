// Content names of the physics enumerations declared beside them in the world's headers.
#include "engine/physics/BodyDesc.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/JointDesc.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace engine {

// Pairs each physics enumerator with the text name used for it in content. The plain enumerations
// spell their numbers out here, so reordering or inserting an enumerator in a header means
// changing its table as well, or names would stand for the wrong values. The constraint flags take
// their values from the header constants and follow them by themselves; their table lists single
// axes as well as the combined FreezePosition, FreezeRotation and FreezeAll.
ENGINE_DEFINE_ENUM(ForceMode, "ForceMode",
                   {{"Force", 0}, {"Acceleration", 1}, {"Impulse", 2}, {"VelocityChange", 3}})
ENGINE_DEFINE_ENUM(RigidbodyInterpolation, "RigidbodyInterpolation",
                   {{"None", 0}, {"Interpolate", 1}, {"Extrapolate", 2}})
ENGINE_DEFINE_ENUM(
    CollisionDetectionMode, "CollisionDetectionMode",
    {{"Discrete", 0}, {"Continuous", 1}, {"ContinuousDynamic", 2}, {"ContinuousSpeculative", 3}})
ENGINE_DEFINE_FLAGS(RigidbodyConstraints, "RigidbodyConstraints",
                    {{"None", 0},
                     {"FreezePositionX", kFreezePositionX},
                     {"FreezePositionY", kFreezePositionY},
                     {"FreezePositionZ", kFreezePositionZ},
                     {"FreezeRotationX", kFreezeRotationX},
                     {"FreezeRotationY", kFreezeRotationY},
                     {"FreezeRotationZ", kFreezeRotationZ},
                     {"FreezePosition", kFreezePosition},
                     {"FreezeRotation", kFreezeRotation},
                     {"FreezeAll", kFreezeAll}})
ENGINE_DEFINE_ENUM(QueryTriggerInteraction, "QueryTriggerInteraction",
                   {{"UseGlobal", 0}, {"Ignore", 1}, {"Collide", 2}})
ENGINE_DEFINE_ENUM(JointMotion, "JointMotion", {{"Locked", 0}, {"Limited", 1}, {"Free", 2}})

}  // namespace engine
