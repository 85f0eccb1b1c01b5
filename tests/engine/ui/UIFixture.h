#pragma once
// Builds small canvases in code: a 1280×720 screen, a canvas at constant pixel size (one canvas unit is
// one pixel), and rectangles placed by their bottom-left corner in screen pixels.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace uitest {

class UIFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = canvasObject->AddComponent<engine::Canvas>();
    }

    // A child of `parent` (the canvas when null) covering `screenRect` (x, y from the bottom left).
    engine::RectTransform* Rect(const char* name, engine::Rect screenRect,
                                engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetParent(parent ? parent : canvasObject->transform(), false);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        engine::UISystem::Rebuild();
        engine::Rect p = dynamic_cast<engine::RectTransform*>(rt->parent())->screenRect();
        engine::Vector2 parentMin{p.x, p.y};
        rt->anchoredPosition = {screenRect.x - parentMin.x, screenRect.y - parentMin.y};
        rt->sizeDelta = {screenRect.width, screenRect.height};
        rt->Refresh();
        return rt;
    }

    template <class T>
    T* Add(engine::RectTransform* rt) {
        return rt->gameObject()->AddComponent<T>();
    }

    static void Click(engine::Vector2 at) {
        engine::EventSystem::Process(-1, at, true);
        engine::EventSystem::Process(-1, at, false);
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
