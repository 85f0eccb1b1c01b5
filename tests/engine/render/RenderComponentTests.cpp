// The render components without a window: which camera is the main one, camera conversions, the frame
// the enabled components describe, particle stop actions and timed debug shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSettingsComponent.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/FrameBuilder.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Builds small scenes in code and checks what the render components hand on: the choice of main
// camera, projections, the contents of a built frame, particle lifetimes and debug shapes.
// MakeCamera defines a tag before setting it and leaves the default tag alone. Time moves only
// through Engine steps, while frames are built by direct calls, so no window is needed. Several
// tests count objects from zero or read global settings at their defaults, so each has to start
// without leftovers from another.
Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    if (std::string_view(tag) != "Untagged") {
        Tags::Define(tag);
        go->SetTag(tag);
    }
    return go->AddComponent<Camera>();
}

TEST(CameraTest, MainIsTheEnabledTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = MakeCamera("Tagged", "MainCamera");
    // The tag outranks enable order: this camera came last and still wins.
    EXPECT_EQ(Camera::main(), tagged);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    // The next steps take cameras out in three ways: disabling the component, deactivating the
    // object and destroying it. The main camera moves from tagged to first, then to second, then
    // to none.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
    // Enabling puts a camera at the end of the list, so tagged now comes before first although it
    // was created later.
    tagged->SetEnabled(true);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged, first})) << "enable order";
}

TEST(CameraTest, ConvertsBetweenWorldScreenAndViewportOfItsRect) {
    // The pixel sizes and screen points below derive from this global size, so it is set first:
    // half of 800 gives a width of 400.
    Screen::SetSize(800, 600);
    Camera* camera = MakeCamera("Camera");
    camera->transform()->SetPosition({0, 1, -10});
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half of the screen
    EXPECT_EQ(camera->pixelWidth(), 400);
    EXPECT_EQ(camera->pixelHeight(), 600);

    const Vector3 centre = camera->WorldToScreenPoint({0, 1, 0});
    // The point lies on the camera's axis, so it lands in the middle of the rect: 400 + 400 / 2 =
    // 600.
    EXPECT_NEAR(centre.x, 600.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const Vector3 viewport = camera->WorldToViewportPoint({0, 1, 0});
    // Viewport coordinates are relative to the camera's rect, not the screen, so the middle is 0.5
    // and not 0.75.
    EXPECT_NEAR(viewport.x, 0.5f, 1e-4f);

    // Round trip through an off-centre point.
    const Vector3 world{2.0f, 3.0f, 5.0f};
    const Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
    EXPECT_NEAR((back - world).magnitude(), 0.0f, 1e-3f);

    // The reverse of the centre check: pixel (600, 300) must look straight ahead.
    const Ray ray = camera->ScreenPointToRay({600, 300, 0});
    EXPECT_NEAR(Vector3::Dot(ray.direction, Vector3::forward()), 1.0f, 1e-5f);
    const Ray corner = camera->ViewportPointToRay({1, 1, 0});
    EXPECT_GT(corner.direction.x, 0.0f);
    EXPECT_GT(corner.direction.y, 0.0f);
}

// The frame is a member so that one test can build into it several times. That shows whether a
// rebuild replaces the old entries and whether it keeps its storage.
class FrameTest : public ::testing::Test {
  protected:
    detail::TextResources NoText() const { return {}; }
    RenderFrame frame;
};

TEST_F(FrameTest, DescribesEnabledComponentsOnly) {
    MakeCamera("Camera")->depth = 2;
    GameObject* sun = GameObject::Create("Sun");
    // A pitch of 90 degrees turns the forward axis straight down, which gives the light direction
    // y = -1 checked below.
    sun->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    sun->AddComponent<Light>()->type = LightType::Directional;

    GameObject* cube = GameObject::Create("Cube");
    cube->SetLayer(5);
    cube->transform()->SetPosition({1, 2, 3});
    MeshRenderer* shown = cube->AddComponent<MeshRenderer>();
    MeshRenderer* hidden = GameObject::Create("Hidden")->AddComponent<MeshRenderer>();
    hidden->SetEnabled(false);
    GameObject::Create("Inactive")->AddComponent<MeshRenderer>()->gameObject()->SetActive(false);

    // 4 texels at 2 per unit make the sprite 2 units wide. The component is given a plain pointer,
    // so this local handle stays in scope through both builds.
    auto sprite = Sprite::Create(std::make_shared<Texture2D>(4, 4), {}, {0.5f, 0.5f}, 2.0f);
    SpriteRenderer* s = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    s->sprite = sprite.get();
    s->flipX = true;
    // An enabled renderer with nothing to show must add no entry, so the frame is expected to hold
    // one sprite, not two.
    GameObject::Create("No sprite")->AddComponent<SpriteRenderer>();

    LineRenderer* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}});
    // The third component is the x offset of the texture, which the frame must pass on as
    // textureOffset.x.
    line->material()->mainTextureScaleOffset = {1, 1, 0.25f, 0};

    RenderSettings::SetAmbientIntensity(0.3f);

    detail::BuildRenderFrame(frame, NoText());
    // The size checks are asserts because the lines after them index into the lists.
    ASSERT_EQ(frame.cameras.size(), 1u);
    EXPECT_EQ(frame.cameras[0].depth, 2.0f);
    ASSERT_EQ(frame.lights.size(), 1u);
    EXPECT_NEAR(frame.lights[0].direction.y, -1.0f, 1e-5f);
    ASSERT_EQ(frame.draws.size(), 1u);
    EXPECT_EQ(frame.draws[0].layer, 5);
    EXPECT_EQ(frame.draws[0].localToWorld.GetPosition(), (Vector3{1, 2, 3}));
    // Equal data pointers show which renderer the draw came from, and also that the frame refers
    // to the renderer's own material list. That list has to stay alive and in place while the
    // frame is read.
    EXPECT_EQ(frame.draws[0].materials.data(), shown->drawMaterials().data());
    ASSERT_EQ(frame.sprites.size(), 1u);
    EXPECT_FLOAT_EQ(frame.sprites[0].size.x, 2.0f);
    // A flip is expressed as a negative uv width, so the size stays positive.
    EXPECT_LT(frame.sprites[0].uv.width, 0.0f) << "flipped";
    ASSERT_EQ(frame.lines.size(), 1u);
    EXPECT_FLOAT_EQ(frame.lines[0].textureOffset.x, 0.25f);
    EXPECT_FLOAT_EQ(frame.environment.ambientIntensity, 0.3f);
    EXPECT_FALSE(frame.depthOfField.enabled);

    // Swapping the two keeps the count at 1, so only the material pointer can tell that the frame
    // was refilled and not left as it was or appended to.
    hidden->SetEnabled(true);
    shown->SetEnabled(false);
    detail::BuildRenderFrame(frame, NoText());
    ASSERT_EQ(frame.draws.size(), 1u);
    EXPECT_EQ(frame.draws[0].materials.data(), hidden->drawMaterials().data());
}

TEST_F(FrameTest, RefillingASettledSceneKeepsTheFrameStorage) {
    MakeCamera("Camera");
    for (int i = 0; i < 50; ++i)
        GameObject::Create("Cube")->AddComponent<MeshRenderer>();
    TextMesh* label = GameObject::Create("Label")->AddComponent<TextMesh>();
    label->SetText("Привет");
    std::string error;
    auto font = Font::LoadDefault(&error);
    ASSERT_NE(font, nullptr) << error;
    GlyphAtlas atlas;
    // This holds plain pointers, so the font and the atlas must outlive every build that uses it.
    const detail::TextResources text{font.get(), &atlas};
    // The first build does the allocation and the text layout, and clears the label's dirty flag.
    // The addresses and the atlas version are therefore recorded after it.
    detail::BuildRenderFrame(frame, text);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_FALSE(frame.texts[0].layout->quads.empty());
    EXPECT_FALSE(label->layoutDirty());
    const void* draws = frame.draws.data();
    const void* quads = frame.texts[0].layout->quads.data();
    const std::uint64_t atlasVersion = atlas.version();
    for (int i = 0; i < 3; ++i)
        detail::BuildRenderFrame(frame, text);
    // An unchanged address means the list was refilled in the storage it already had, without a
    // new allocation for the same 50 draws.
    EXPECT_EQ(frame.draws.data(), draws);
    EXPECT_EQ(frame.texts[0].layout->quads.data(), quads) << "an unchanged label is not laid out again";
    EXPECT_EQ(atlas.version(), atlasVersion);
    // Setting an equal string must not mark the layout dirty, so code may set the same text every
    // frame without paying for a new layout. A different string does mark it.
    label->SetText("Привет");
    EXPECT_FALSE(label->layoutDirty());
    label->SetText("Пока");
    EXPECT_TRUE(label->layoutDirty());
}

TEST_F(FrameTest, HighestPriorityActiveVolumeGivesTheDepthOfField) {
    auto* low = GameObject::Create("Low")->AddComponent<PostProcessVolume>();
    low->depthOfField.focusDistance = 3;
    auto* high = GameObject::Create("High")->AddComponent<PostProcessVolume>();
    high->priority = 5;
    high->depthOfField.focusDistance = 20;
    detail::BuildRenderFrame(frame, NoText());
    EXPECT_TRUE(frame.depthOfField.enabled);
    EXPECT_EQ(frame.depthOfField.focusDistance, 20.0f);
    // Switching off only the effect, with the component still enabled, must let the volume of next
    // lower priority through.
    high->depthOfField.active = false;
    detail::BuildRenderFrame(frame, NoText());
    EXPECT_EQ(frame.depthOfField.focusDistance, 3.0f);
    // With no volume left to supply the effect, the frame must drop the earlier values and report
    // it as off.
    low->SetEnabled(false);
    detail::BuildRenderFrame(frame, NoText());
    EXPECT_FALSE(frame.depthOfField.enabled);
}

TEST(RenderSettingsTest, ComponentAppliesItsValuesWhenEnabled) {
    auto* settings = GameObject::Create("Env")->AddComponent<RenderSettingsComponent>();
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.0f);
    // The fields are changed while the component is disabled, so that enabling it again is the
    // step that carries them to the global settings.
    settings->SetEnabled(false);
    settings->ambientIntensity = 0.25f;
    settings->skyColor = Color::red();
    settings->SetEnabled(true);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 0.25f);
    EXPECT_EQ(RenderSettings::skyColor(), Color::red());
}

// What should be left after a one-shot effect ends. componentEnabled is read only if the object
// survives, so its value has no effect in the Destroy row.
struct StopCase {
    const char* name;
    ParticleStopAction action;
    bool objectAlive;
    bool componentEnabled;
};

class ParticleStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ParticleStopTest, OneShotEffectRunsItsStopActionOnceEmpty) {
    GameObject* go = GameObject::Create("Burst");
    // The object stays inactive while the fields are set, so the system starts with these values
    // and not with its defaults.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->emissionRate = 50;
    ps->startLifetime = 0.3f;
    ps->stopAction = GetParam().action;
    go->SetActive(true);
    // These references turn false once their target is destroyed. The Destroy row needs that, as
    // the plain pointers would dangle.
    Ref<GameObject> ref = go;
    Ref<ParticleSystem> system = ps;
    // 0.1 s is within the 0.2 s duration, and at 50 particles per second about five have been
    // emitted. None has reached its lifetime of 0.3 s.
    Engine::Steps(6);  // 0.1 s: emitting
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_GT(system->particleCount(), 0);
    // The last particle can start at 0.2 s and is gone by about 0.5 s, well before the 1.1 s
    // reached here.
    Engine::Steps(60);  // 1 s: emission over and every particle gone
    EXPECT_EQ(bool(ref), GetParam().objectAlive);
    if (ref) {
        EXPECT_EQ(system->enabled(), GetParam().componentEnabled);
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_FALSE(system->isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, ParticleStopTest,
                         ::testing::Values(StopCase{"None", ParticleStopAction::None, true, true},
                                           StopCase{"Disable", ParticleStopAction::Disable, true, false},
                                           StopCase{"Destroy", ParticleStopAction::Destroy, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParticleSystemTest, EmitStartsAtTheEmitterAndStopKeepsLiveParticles) {
    GameObject* go = GameObject::Create("Muzzle");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Without this the system would start on activation, and its own particles could upset the
    // exact count of 7.
    ps->playOnAwake = false;
    // No speed and a point shape leave the particle exactly at the emitter, so its position can be
    // compared without a tolerance.
    ps->startSpeed = 0;
    ps->shape = ParticleShape::Point;
    go->SetActive(true);
    // Moved after activation, so the check shows that Emit uses the position at the time of the
    // call.
    go->transform()->SetPosition({5, 0, 0});
    ps->Emit(7);
    ASSERT_EQ(ps->particleCount(), 7);
    EXPECT_EQ(ps->particles()[0].position, (Vector3{5, 0, 0}));
    // Emit adds particles without starting playback; that takes Play.
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    Engine::Steps(30);
    EXPECT_GT(ps->particleCount(), 7);
    ps->Stop();
    // Taken right after Stop as an upper limit: particles may die in the next step, but no new
    // ones may appear.
    const int live = ps->particleCount();
    Engine::Step();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), live);
    // With true, Stop also removes the live particles, at once and without another step.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(DebugDrawTest, WireSphereLastsItsDurationOfRealTime) {
    DebugDraw::WireSphere({0, 0, 0}, 1.0f, Color::red(), 0.5f);
    DebugDraw::WireSphere({0, 0, 0}, 1.0f, Color::blue());
    Engine::Step();
    EXPECT_EQ(DebugDraw::count(), 2);
    Engine::Step();
    EXPECT_EQ(DebugDraw::count(), 1) << "a zero duration shows for one frame";
    // Together with the two steps above this makes 32 frames, about 0.53 s, just past the duration
    // of the red sphere.
    Engine::Steps(30);  // past 0.5 s at 1/60 s per frame
    EXPECT_EQ(DebugDraw::count(), 0);
}

TEST(QualitySettingsTest, LevelsAreClampedAndNamed) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
    // Levels run from 0 to 5, so 9 becomes 5 and -1 becomes 0.
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // This reads the current level, so it depends on the clamp to 0 just above.
    EXPECT_FALSE(QualitySettings::current().postProcessing);
    EXPECT_STREQ(QualitySettings::names()[0], "Very Low");
    EXPECT_STREQ(QualitySettings::names()[5], "Ultra");
}

}  // namespace
}  // namespace engine
