// Images, meshes, materials and sprites as content: what loads, what a renderer shares, and the errors a
// bad file gives (each names the file and the problem).
#include <gtest/gtest.h>

#include "engine/content/ContentDatabase.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAsset.h"
#include "tests/engine/render/RenderContentFixture.h"

namespace engine::test {
namespace {

// Writes small content files, loads them through the content database and checks the objects that
// come out. The good cases look at parsed values and compare pointers, which shows where materials
// and textures are shared instead of duplicated. The bad cases run one test body over a table:
// each row writes a faulty file, makes a scene refer to it and expects the load to fail with a
// message that leads from the scene to the cause. Files have to be written before the load that
// reads them.
constexpr const char* kTriangleObj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

class RenderAssetTest : public RenderContentTest {
  protected:
    template <class T>
    T* Find(const std::string& path) {
        std::string error;
        Object* found = ContentDatabase::FindAsset(path, error);
        EXPECT_NE(found, nullptr) << error;
        return dynamic_cast<T*>(found);
    }
};

TEST_F(RenderAssetTest, MaterialFileBuildsTheMaterialWithItsTexture) {
    WritePng("textures/Crate.png");
    WriteText("materials/Crate.material.json",
              R"({"shading": "Unlit", "color": "#FF000080", "emission": [0, 0.5, 0], "transparent": true,
                  "mainTexture": {"asset": "textures/Crate.png"}, "mainTextureScale": [2, 3],
                  "mainTextureOffset": [0.25, 0.5], "cull": "Off", "renderQueue": 5})");
    ASSERT_TRUE(Load());
    auto* asset = Find<MaterialAsset>("materials/Crate.material.json");
    ASSERT_NE(asset, nullptr);
    const Material& m = *asset->material();
    EXPECT_EQ(m.name, "Crate");
    EXPECT_EQ(m.shading, MaterialShading::Unlit);
    // The last two hex digits of the colour are alpha: 0x80 is 128, or about 0.502.
    EXPECT_NEAR(m.color.a, 128.0f / 255.0f, 1e-3f);
    EXPECT_TRUE(m.transparent);
    EXPECT_EQ(m.cull, CullMode::Off);
    EXPECT_EQ(m.renderQueue, 5);
    // Scale and offset share one vector, scale in x and y, offset in z and w. So x is the 2 of the
    // scale and w is the 0.5 of the offset.
    EXPECT_EQ(m.mainTextureScaleOffset.x, 2.0f);
    EXPECT_EQ(m.mainTextureScaleOffset.w, 0.5f);
    ASSERT_NE(m.mainTexture, nullptr);
    // Comparing pointers shows that the material uses the texture asset's own object and not a
    // second load of the same image.
    EXPECT_EQ(m.mainTexture, Find<TextureAsset>("textures/Crate.png")->texture());
    // Bottom-left pixel of an image whose left half is red.
    EXPECT_EQ(m.mainTexture->GetPixel(0, 0).r, 255);
    EXPECT_EQ(m.mainTexture->GetPixel(3, 0).g, 255);
}

TEST_F(RenderAssetTest, SpriteFieldTakesASpriteFileOrAWholeImage) {
    WritePng("textures/Icons.png");
    WriteText("sprites/Right.sprite.json",
              R"({"texture": {"asset": "textures/Icons.png"}, "rect": [2, 0, 2, 2], "pixelsPerUnit": 4})");
    LoadScene(R"([
        {"id": "a", "name": "A", "components": [{"type": "SpriteRenderer", "sprite": {"asset": "sprites/Right.sprite.json"}}]},
        {"id": "b", "name": "B", "components": [{"type": "SpriteRenderer", "sprite": {"asset": "textures/Icons.png"}}]}
    ])");
    // The indices below take the renderers in scene order: 0 is A with the sprite file, 1 is B
    // with the whole image.
    auto renderers = FindObjectsByType<SpriteRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    const Sprite* part = renderers[0]->sprite.get();
    const Sprite* whole = renderers[1]->sprite.get();
    ASSERT_TRUE(part && whole);
    // The rect starts at texel 2 of an image 4 wide, so u starts at 2 / 4 = 0.5, and its width of
    // 2 texels gives the same fraction.
    EXPECT_FLOAT_EQ(part->uv().x, 0.5f);
    EXPECT_FLOAT_EQ(part->uv().width, 0.5f);
    EXPECT_FLOAT_EQ(part->size().x, 0.5f);  // 2 texels at 4 per metre
    EXPECT_FLOAT_EQ(whole->uv().width, 1.0f);
    // A sprite cut from an image and a sprite of the whole image use the same texture object.
    EXPECT_EQ(whole->texture(), part->texture());
}

TEST_F(RenderAssetTest, RenderersShareAMaterialUntilOneTakesItsOwnCopy) {
    WriteText("materials/Red.material.json", R"({"color": [1, 0, 0, 1]})");
    WriteText("models/Tri.obj", kTriangleObj);
    LoadScene(R"([
        {"id": "a", "name": "A", "components": [{"type": "MeshRenderer", "primitive": "Sphere",
            "materials": [{"asset": "materials/Red.material.json"}]}]},
        {"id": "b", "name": "B", "components": [{"type": "MeshRenderer", "primitive": "Sphere",
            "mesh": {"asset": "models/Tri.obj"}, "materials": [{"asset": "materials/Red.material.json"}]}]},
        {"id": "c", "name": "C", "components": [{"type": "MeshRenderer"}]}
    ])");
    auto renderers = FindObjectsByType<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 3u);
    MeshRenderer& a = *renderers[0];
    MeshRenderer& b = *renderers[1];
    // Both scene entries name the same file, so they must hold the same object, not two equal
    // ones. This has to be checked before material() is called on a.
    EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
    // The mesh asset wins over the primitive; no mesh or material given means a cube in the default material.
    EXPECT_EQ(a.sharedMesh(), MeshRenderer::PrimitiveMesh(PrimitiveType::Sphere));
    EXPECT_EQ(b.sharedMesh()->positions().size(), 3u);
    EXPECT_EQ(renderers[2]->sharedMesh(), MeshRenderer::PrimitiveMesh(PrimitiveType::Cube));
    EXPECT_EQ(renderers[2]->sharedMaterial(), RendererComponent::DefaultMaterial());

    // Asking for material() replaces the shared material of this renderer with a private copy. The
    // checks below show that the change of colour reaches what a draws and leaves b red.
    const std::shared_ptr<Material> own = a.material();
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    EXPECT_TRUE(a.SetColor("_Color", Color::blue()));
    EXPECT_EQ(a.sharedMaterial(), own);
    EXPECT_EQ(a.drawMaterials().front()->color, Color::blue());
    EXPECT_EQ(b.sharedMaterial()->color, Color::red());
    EXPECT_EQ(own->name, "Red (Instance)");

    // A copy of the object starts again from the shared asset.
    MeshRenderer* copy = Instantiate(&a);
    // b never asked for a copy of its own, so its shared material is still the asset's and can
    // serve as the reference.
    EXPECT_EQ(copy->sharedMaterial(), b.sharedMaterial());
}

// One faulty file and the error it must cause. The name becomes part of the test's name, so it has
// to be unique in the table and made of letters, digits or underscores.
struct BadAsset {
    const char* name;
    const char* path;
    const char* text;   // null: a PNG with broken bytes
    const char* field;  // how the scene's component refers to the file
    const char* message;
};

// The % stands for the asset path and is filled in by the test. Only the first one is replaced, so
// a field needs exactly one.
constexpr const char* kSpriteField = R"("type": "SpriteRenderer", "sprite": {"asset": "%"})";
constexpr const char* kMeshField = R"("type": "MeshRenderer", "mesh": {"asset": "%"})";
constexpr const char* kMaterialField = R"("type": "MeshRenderer", "materials": [{"asset": "%"}])";

// The fixture already brings the test base class, so only the parameter interface is added here.
class BadAssetTest : public RenderAssetTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(BadAssetTest, SceneReferringToItFailsNamingFileAndProblem) {
    const BadAsset& c = GetParam();
    // Written for every row, though only a row whose file refers to this texture needs it. Without
    // it that row would fail for a missing image instead of its own fault.
    WritePng("textures/Good.png");
    WriteText(c.path, c.text ? c.text : "\x89PNG not really");
    // The row is const, so the path goes into a copy. A field without a % would make replace
    // throw, because find would return npos.
    std::string field = c.field;
    field.replace(field.find('%'), 1, c.path);
    WriteText("scenes/Test.scene.json",
              R"({"name": "Test", "objects": [{"id": "a", "name": "A", "components": [{)" + field + "}]}]}");
    std::string errors;
    // The message must hold the whole chain: the scene, the asset it refers to and the actual
    // problem. With a material whose texture is missing, the asset is the material and the problem
    // names the texture.
    EXPECT_FALSE(Load(&errors));
    EXPECT_NE(errors.find("scenes/Test.scene.json"), std::string::npos) << errors;
    EXPECT_NE(errors.find(std::string("the asset '") + c.path + "'"), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
}

// Each row has a single fault, so the expected text can only come from that check. In
// SpriteRectOutside, for example, the rect starts at x = 2 and is 4 wide, so it ends at 6 in an
// image 4 wide. Rows may reuse a path because each test writes its own file there.
INSTANTIATE_TEST_SUITE_P(
    Files, BadAssetTest,
    ::testing::Values(
        BadAsset{"BrokenPng", "textures/Bad.png", nullptr, kSpriteField, "not a readable PNG"},
        BadAsset{"MissingPng", "textures/Other.png", "", kSpriteField, "the file is empty"},
        BadAsset{"ObjBadIndex", "models/Bad.obj", "v 0 0 0\nv 1 0 0\nf 1 2 7\n", kMeshField, "line 3"},
        BadAsset{"MaterialUnknownField", "materials/Bad.material.json", R"({"colour": [1, 0, 0]})",
                 kMaterialField, "MaterialAsset has no field 'colour'"},
        BadAsset{"MaterialBadColour", "materials/Bad.material.json", R"({"color": true})", kMaterialField,
                 "color: expected"},
        BadAsset{"MaterialBadShading", "materials/Bad.material.json", R"({"shading": "Shiny"})",
                 kMaterialField, "'Shiny' is not a MaterialShading"},
        BadAsset{"MaterialMissingTexture", "materials/Bad.material.json",
                 R"({"mainTexture": {"asset": "textures/None.png"}})", kMaterialField, "textures/None.png"},
        BadAsset{"MaterialNotJson", "materials/Bad.material.json", "{\"color\": [1, 0", kMaterialField,
                 "cannot be loaded"},
        BadAsset{"SpriteRectOutside", "sprites/Bad.sprite.json",
                 R"({"texture": {"asset": "textures/Good.png"}, "rect": [2, 0, 4, 2]})", kSpriteField,
                 "lies outside the 4x2 texture"},
        BadAsset{"SpriteWithoutTexture", "sprites/Bad.sprite.json", R"({"rect": [0, 0, 1, 1]})", kSpriteField,
                 "a sprite needs a texture"}),
    [](const ::testing::TestParamInfo<BadAsset>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
