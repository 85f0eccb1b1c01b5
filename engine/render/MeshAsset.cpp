/*
 * Turns OBJ files into mesh assets. A static initialiser registers the loader for "obj" with the
 * content database; the loader then reads the bytes, has `ParseObjMesh` build the mesh and wraps
 * it through `MeshAsset::Create`. A failure returns null with the reason in `error`.
 */
#include "engine/render/MeshAsset.h"

#include <string_view>
#include <vector>

#include "engine/content/ContentDatabase.h"
#include "engine/render/Mesh.h"
#include "engine/render/ObjMesh.h"
#include "engine/render/detail/AssetFiles.h"

namespace engine {

namespace {

std::unique_ptr<Object> LoadObjFile(const std::string& fullPath, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!detail::render_files::ReadContentFile(fullPath, bytes, error)) return nullptr;
    const std::string name = detail::render_files::ContentRelativePath(fullPath);
    std::string reason;
    auto mesh = ParseObjMesh(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             name, &reason);
    if (!mesh) {
        // The parser's reason starts with the file name, which the content error already gives.
        const std::string prefix = "mesh '" + name + "' ";
        if (reason.starts_with(prefix)) reason.erase(0, prefix.size());
        error = "cannot be loaded: " + (reason.empty() ? std::string("not a readable OBJ file") : reason);
        return nullptr;
    }
    return MeshAsset::Create(std::move(mesh));
}

[[maybe_unused]] const bool kLoaderRegistered = [] {
    ContentDatabase::RegisterAssetLoader("obj", &LoadObjFile);
    return true;
}();

}  // namespace

ENGINE_REGISTER(MeshAsset, "MeshAsset") {}

std::unique_ptr<MeshAsset> MeshAsset::Create(std::shared_ptr<Mesh> mesh) {
    if (!mesh) return nullptr;
    std::unique_ptr<MeshAsset> asset(new MeshAsset(std::move(mesh)));
    // The `mesh` parameter has been moved from by now, so the name must be read through the asset.
    asset->SetName(asset->mesh_->name());
    return asset;
}

}  // namespace engine
