/*
 * Registers the marker's two fields, which GatherColliderGeometry reads when a surface collects
 * its input.
 */
#include "engine/nav/NavMeshSourceMarker.h"

namespace engine {

ENGINE_REGISTER(NavMeshSourceMarker, "NavMeshSourceMarker") {
    r.Field("area", &NavMeshSourceMarker::area);
    r.Field("obstacle", &NavMeshSourceMarker::obstacle);
}

}  // namespace engine
