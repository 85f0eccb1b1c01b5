/*
 * Turns the level colliders of one object into bake input. The marker is looked up once and
 * settles area and blocking for all of the object's colliders; each accepted collider then adds
 * triangles and, under an obstacle marker, a volume. Results are appended, so a surface can call
 * this object after object on one input.
 */
#include "engine/nav/detail/NavGeometryGather.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshSourceMarker.h"
#include "engine/nav/detail/NavShapeGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::detail {

namespace {

// Level geometry only: a character controller is a collider too, but it walks the mesh.
bool IsLevelShape(const Collider& c) {
    return dynamic_cast<const BoxCollider*>(&c) || dynamic_cast<const SphereCollider*>(&c) ||
           dynamic_cast<const CapsuleCollider*>(&c) || dynamic_cast<const MeshCollider*>(&c);
}

}  // namespace

void GatherColliderGeometry(const GameObject& object, const NavGatherOptions& options, NavBuildInput& input) {
    const std::vector<Collider*> colliders = object.GetComponents<Collider>();
    if (colliders.empty()) return;
    const NavMeshSourceMarker* marker = object.GetComponentInParent<NavMeshSourceMarker>();
    // A disabled nearest marker counts as none; the search does not go on to markers higher up.
    if (marker && !marker->enabled()) marker = nullptr;
    if (!marker && options.requireMarker) return;
    const int area = marker ? marker->area : options.defaultArea;
    // Needs a marker: a not-walkable defaultArea marks triangles but creates no volumes.
    const bool obstacle = marker && (marker->obstacle || marker->area == NavArea::kNotWalkable);

    for (const Collider* collider : colliders) {
        if (!collider->enabled() || collider->isTrigger() || !collider->isStatic() ||
            !IsLevelShape(*collider))
            continue;
        const ColliderShape shape = collider->worldShape();
        const Pose pose = collider->worldPose();
        NavMeshSource source;
        // The obstacle flag overrides the marker's own area.
        source.area = obstacle ? NavArea::kNotWalkable : area;
        AppendShapeTriangles(shape, pose, source);
        // Shapes without triangles add no source, so BuildNavMesh can detect an empty bake from
        // the source list.
        if (!source.indices.empty()) input.sources.push_back(std::move(source));
        if (obstacle) input.volumes.push_back(ShapeVolume(shape, pose, NavArea::kNotWalkable));
    }
}

}  // namespace engine::detail
