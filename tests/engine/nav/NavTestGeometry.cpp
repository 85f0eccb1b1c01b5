/*
 * Builds the floors, boxes and obstacles that the navigation tests bake. Shapes are put together
 * from quads whose winding is corrected to face a given direction, so callers need not care about
 * corner order. An obstacle is a box with, on request, a matching volume.
 */
#include "NavTestGeometry.h"

namespace engine::navtest {

namespace {

// Appends a quad as two triangles, wound so that they face `outward`.
void AddQuad(NavMeshSource& s, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    // Indices count from the vertices already present, so several quads can share one source.
    const int base = static_cast<int>(s.vertices.size());
    s.vertices.insert(s.vertices.end(), {a, b, c, d});
    // The corners must run round the quad in order. The cross product of two sides from a gives
    // the facing, and its sign against outward picks the winding.
    const bool facesOut = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) > 0.0f;
    if (facesOut) {
        s.indices.insert(s.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    } else {
        // Swapping the last two indices of each triangle flips its facing.
        s.indices.insert(s.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
}

}  // namespace

NavMeshSource Floor(float x0, float z0, float x1, float z1, float y, int area) {
    NavMeshSource s;
    s.area = area;
    // Facing up is what lets the quad count as ground.
    AddQuad(s, {x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, Vector3::up());
    return s;
}

NavMeshSource Box(float cx, float cz, float sizeX, float sizeZ, float height) {
    const float x0 = cx - sizeX / 2, x1 = cx + sizeX / 2, z0 = cz - sizeZ / 2, z1 = cz + sizeZ / 2;
    const float y0 = 0.0f, y1 = height;
    NavMeshSource s;
    AddQuad(s, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, Vector3::up());
    // The underside faces down, which closes the box.
    AddQuad(s, {x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, Vector3::down());
    AddQuad(s, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, Vector3::back());
    AddQuad(s, {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}, Vector3::forward());
    AddQuad(s, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, Vector3::left());
    AddQuad(s, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, Vector3::right());
    return s;
}

void AddObstacle(NavBuildInput& input, float cx, float cz, float sizeX, float sizeZ, float height,
                 bool asObstacle) {
    input.sources.push_back(Box(cx, cz, sizeX, sizeZ, height));
    if (asObstacle) {
        // FromBox wants the centre and half extents: a height of 3 gives a centre at y = 1.5 and
        // reaches from 0 to 3, like the box.
        input.volumes.push_back(NavVolume::FromBox({cx, height / 2, cz}, {sizeX / 2, height / 2, sizeZ / 2}));
    }
}

NavBuildSettings TestSettings() {
    // Fields not set here, such as the agent radius, keep their defaults, and the positions
    // expected in the tests depend on them.
    NavBuildSettings s;
    s.cellSize = 0.25f;
    s.cellHeight = 0.1f;
    s.tileSize = 48;
    return s;
}

}  // namespace engine::navtest
