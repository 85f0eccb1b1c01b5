/*
 * Reads Wavefront OBJ text line by line and builds an indexed `Mesh` from it. Positions, texture
 * coordinates and normals collect in separate lists; each face corner then picks from them, and
 * every distinct combination becomes one output vertex. Group and material statements split the
 * triangles into submeshes. The first bad line ends the parse with a logged error and a null
 * result.
 */
#include "engine/render/ObjMesh.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // Lines are split at '\n', so files with CRLF endings leave a '\r' here.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Split(std::string_view s) {
    std::vector<std::string_view> parts;
    // Trimming again on each round swallows runs of blanks, so no part is ever empty.
    while (!(s = Trim(s)).empty()) {
        std::size_t end = s.find_first_of(" \t");
        parts.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end);
    }
    return parts;
}

bool ParseFloat(std::string_view s, float& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole field must be consumed, so "1.5x" fails. `from_chars` also accepts "inf" and
    // "nan", which the finite check turns away.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

bool ParseInt(std::string_view s, long& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

std::shared_ptr<Mesh> ParseObjMesh(std::string_view text, const std::string& sourceName, std::string* error) {
    int lineNumber = 0;
    // Captures `lineNumber` by reference, so the message names the line being parsed at the time
    // of the call. It returns a null mesh so that callers can write `return fail(...)`.
    auto fail = [&](const std::string& why) -> std::shared_ptr<Mesh> {
        std::string message = "mesh '" + sourceName + "' line " + std::to_string(lineNumber) + ": " + why;
        Debug::LogError(message);
        if (error) *error = message;
        return nullptr;
    };
    std::vector<Vector3> v, vn;
    std::vector<Vector2> vt;
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<std::vector<std::uint32_t>> subMeshes(1);
    // Maps a corner's zero-based (position, texture, normal) indices to its output vertex; -1
    // stands for an absent texture or normal index.
    std::map<std::tuple<long, long, long>, std::uint32_t> corners;
    bool anyMissingNormal = false;

    // Converts an OBJ index to a zero-based one and checks it against the entries read so far.
    // With 8 entries, 1 gives 0, -1 gives 7 and -8 gives 0, while 0, 9 and -9 are refused. A face
    // therefore cannot use a vertex that is defined further down.
    auto resolve = [](long index, std::size_t count, long& out) {
        out = index > 0 ? index - 1 : static_cast<long>(count) + index;
        return index != 0 && out >= 0 && out < static_cast<long>(count);
    };

    std::size_t pos = 0;
    // A last line without '\n' ends at `text.size()`; `pos` then becomes one more than the size,
    // which ends the loop.
    while (pos <= text.size()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = Trim(line.substr(0, hash));
        if (line.empty()) continue;
        const auto parts = Split(line);
        const std::string_view key = parts[0];
        if (key == "v" || key == "vn") {
            float x, y, z;
            if (parts.size() < 4 || !ParseFloat(parts[1], x) || !ParseFloat(parts[2], y) ||
                !ParseFloat(parts[3], z))
                return fail("'" + std::string(key) + "' needs three numbers");
            (key == "v" ? v : vn).push_back({x, y, -z});
        } else if (key == "vt") {
            float s, t;
            if (parts.size() < 3 || !ParseFloat(parts[1], s) || !ParseFloat(parts[2], t))
                return fail("'vt' needs two numbers");
            vt.push_back({s, t});
        } else if (key == "f") {
            if (parts.size() < 4) return fail("a face needs at least three corners");
            // Output vertex numbers in file order. The fan below turns a quad 0 1 2 3 into (0, 2,
            // 1) and (0, 3, 2).
            std::vector<std::uint32_t> face;
            for (std::size_t i = 1; i < parts.size(); ++i) {
                long idx[3] = {0, 0, 0};
                std::string_view corner = parts[i];
                // Splits "7/2/3" at the slashes. Skipped fields stay 0, so "7//3" gives {7, 0, 3}
                // and "7" gives {7, 0, 0}; a 0 for texture or normal counts as absent, but a 0
                // position fails in `resolve`.
                for (int k = 0; k < 3 && !corner.empty(); ++k) {
                    const std::size_t slash = corner.find('/');
                    const std::string_view field = corner.substr(0, slash);
                    if (!field.empty() && !ParseInt(field, idx[k]))
                        return fail("bad face corner '" + std::string(parts[i]) + "'");
                    if (slash == std::string_view::npos) break;
                    corner.remove_prefix(slash + 1);
                }
                long pi, ti = -1, ni = -1;
                if (!resolve(idx[0], v.size(), pi))
                    return fail("vertex index " + std::to_string(idx[0]) + " is out of range");
                if (idx[1] != 0 && !resolve(idx[1], vt.size(), ti))
                    return fail("texture index " + std::to_string(idx[1]) + " is out of range");
                if (idx[2] != 0 && !resolve(idx[2], vn.size(), ni))
                    return fail("normal index " + std::to_string(idx[2]) + " is out of range");
                // One corner without a normal is enough to have the whole mesh's normals
                // recalculated at the end, in place of those from the file.
                if (ni < 0) anyMissingNormal = true;
                const auto keyTuple = std::make_tuple(pi, ti, ni);
                auto it = corners.find(keyTuple);
                // Corners share a vertex only if all three indices match. A cube with 8 positions
                // and one normal per side thus becomes at least 24 vertices, which keeps its edges
                // hard.
                if (it == corners.end()) {
                    positions.push_back(v[pi]);
                    uvs.push_back(ti >= 0 ? vt[ti] : Vector2{});
                    normals.push_back(ni >= 0 ? vn[ni] : Vector3{});
                    it = corners.emplace(keyTuple, static_cast<std::uint32_t>(positions.size() - 1)).first;
                }
                face.push_back(it->second);
            }
            // Fan triangulation. Mirroring z keeps the faces' counter-clockwise order as seen from their
            // front, and our fronts are clockwise: reverse each triangle.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                subMeshes.back().insert(subMeshes.back().end(), {face[0], face[i + 1], face[i]});
        } else if (key == "usemtl" || key == "g" || key == "o") {
            // Opens a submesh only when the current one has triangles, so a `g` followed directly
            // by `usemtl` starts one, not two.
            if (!subMeshes.back().empty()) subMeshes.emplace_back();
        }
        // Other statements (mtllib, s, l, p) carry nothing we draw.
    }
    // A group statement after the last face leaves an empty submesh at the end. The first submesh
    // stays even if empty.
    if (subMeshes.size() > 1 && subMeshes.back().empty()) subMeshes.pop_back();
    if (positions.empty()) {
        lineNumber = 0;
        return fail("no faces");
    }
    auto mesh = std::make_shared<Mesh>(sourceName);
    // Positions and the submesh count go in before the triangles, because `SetTriangles` rejects
    // indices that are out of range.
    mesh->SetPositions(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t s = 0; s < subMeshes.size(); ++s)
        mesh->SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    // Runs after the triangles are set, since computed normals depend on them.
    if (anyMissingNormal) {
        mesh->RecalculateNormals();
    } else {
        mesh->SetNormals(std::move(normals));
    }
    return mesh;
}

std::shared_ptr<Mesh> LoadObjMesh(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::string message = "mesh '" + path + "': cannot open the file";
        Debug::LogError(message);
        if (error) *error = message;
        return nullptr;
    }
    std::stringstream buffer;
    buffer << file.rdbuf();
    // The path serves as both the mesh's name and the file name in errors. The temporary string
    // outlives the call, so the view into it stays valid while parsing.
    return ParseObjMesh(buffer.str(), path, error);
}

}  // namespace engine
