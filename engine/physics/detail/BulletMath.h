#pragma once
// Conversions between our maths types and Bullet's. Both use (x, y, z) and quaternions as (x, y, z, w);
// Bullet does not care about handedness, so values pass through unchanged.

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Pose.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBt(const Pose& p) {
    return btTransform(ToBt(p.rotation.normalized()), ToBt(p.position));
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline Pose FromBt(const btTransform& t) {
    return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}

}  // namespace engine::detail
