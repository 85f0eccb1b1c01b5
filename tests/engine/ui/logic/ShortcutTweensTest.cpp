// Tween shortcuts of UI elements, lights, the ambient light and cameras, run by the frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

using namespace engine;

TEST(ShortcutTweens, EachReachesItsEndValueInItsDuration) {
    auto* graphic = GameObject::Create("g")->AddComponent<Graphic>();
    auto* group = GameObject::Create("cg")->AddComponent<CanvasGroup>();
    auto* light = GameObject::Create("l")->AddComponent<Light>();
    auto* camera = GameObject::Create("c")->AddComponent<Camera>();
    // The ambient intensity is global, so it gets a known start; the other values start from their
    // components' defaults.
    RenderSettings::SetAmbientIntensity(1);
    struct Row {
        const char* name;
        std::function<float()> read;
        float end;
    };
    // Linear easing makes the half-way values plain averages: the light goes from 1 to 3 and must
    // read 2, the camera from 60 to 90 and must read 75. Green is checked because it falls from 1
    // to 0 on the way to red.
    TweenColor(graphic, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    TweenFade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    TweenIntensity(light, 3.0f, 0.5f).SetEase(Ease::Linear);
    TweenFieldOfView(camera, 90.0f, 0.5f).SetEase(Ease::Linear);
    TweenAmbientIntensity(0.0f, 0.5f).SetEase(Ease::Linear);
    Engine::Steps(15);  // a quarter second: half way
    EXPECT_NEAR(graphic->color.g, 0.5f, 0.05f);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(light->intensity, 2.0f, 0.1f);
    EXPECT_NEAR(camera->fieldOfView, 75.0f, 1.0f);
    EXPECT_NEAR(RenderSettings::ambientIntensity(), 0.5f, 0.05f);
    // 45 frames are 0.75 seconds, past the end of each tween. The values must then be exact, with
    // no overshoot.
    Engine::Steps(30);
    EXPECT_EQ(graphic->color.g, 0.0f);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(light->intensity, 3.0f);
    EXPECT_EQ(camera->fieldOfView, 90.0f);
    EXPECT_EQ(RenderSettings::ambientIntensity(), 0.0f);
}

TEST(ShortcutTweens, AFadeOnADestroyedElementStopsWithoutTouchingIt) {
    auto* graphic = GameObject::Create("g")->AddComponent<Graphic>();
    TweenFade(graphic, 0.0f, 1.0f);
    Engine::Steps(5);
    // The tween has run for only 5 of its 60 frames, so it is still active when its target goes.
    DestroyImmediate(graphic->gameObject());
    Engine::Steps(60);  // sanitizers would catch a write into the freed element
    SUCCEED();
}

TEST(ShortcutTweens, AnAmbientTweenOwnedByAnObjectEndsWithIt) {
    RenderSettings::SetAmbientIntensity(1);
    GameObject* owner = GameObject::Create("owner");
    TweenAmbientIntensity(0.0f, 1.0f, owner).SetEase(Ease::Linear);
    Engine::Steps(30);
    DestroyImmediate(owner);
    // Read after the owner is destroyed, about half way. A tween that kept running would bring it
    // to 0 within the next 60 frames.
    float left = RenderSettings::ambientIntensity();
    Engine::Steps(60);
    EXPECT_EQ(RenderSettings::ambientIntensity(), left);
}
