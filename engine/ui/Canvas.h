#pragma once
// The root of a screen-space user interface. Elements below it are drawn over every camera, in
// hierarchy order (later siblings on top), or by `sortingOrder` between canvases.
//
// With a CanvasScaler beside it the canvas keeps a reference resolution: its rectangle is the screen
// divided by the scale factor, and everything below it is scaled back up.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas : public Behaviour {
    ENGINE_CLASS(Canvas, Behaviour)

  public:
    ~Canvas() override;

    int sortingOrder = 0;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    float scaleFactor() const { return scaleFactor_; }
    // Fits the canvas to the screen; the UI pass calls it every frame.
    void FitToScreen();

    // Enabled canvases, ordered by sortingOrder then the order they were enabled in.
    static std::vector<Canvas*> ActiveCanvases();
    // The same into `out`, reusing its storage.
    static void CollectActiveCanvases(std::vector<Canvas*>& out);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    float scaleFactor_ = 1;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
ENGINE_DECLARE_ENUM(CanvasScaleMode);

class CanvasScaler : public Behaviour {
    ENGINE_CLASS(CanvasScaler, Behaviour)

  public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height, in between a logarithmic blend.
    float matchWidthOrHeight = 0.5f;

    float ComputeScale(float screenWidth, float screenHeight) const;
};

}  // namespace engine
