#pragma once
// Post-processing for every camera that allows it: the enabled volume with the highest priority whose
// depth of field is active sets the frame's depth of field (volumes are global; there is no blending
// between them). Switching the component off, or `depthOfField.active` off, removes the effect. Quality
// levels 0 and 1 draw no post effects at all.

#include "engine/core/Behaviour.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct DepthOfField {
    ENGINE_RECORD(DepthOfField)

    bool active = true;
    float focusDistance = 10.0f;  // metres
    float aperture = 5.6f;        // f-number: smaller blurs more
    float focalLength = 50.0f;    // millimetres: longer blurs more
};

class PostProcessVolume : public Behaviour {
    ENGINE_CLASS(PostProcessVolume, Behaviour)

  public:
    ~PostProcessVolume() override;

    float priority = 0.0f;
    DepthOfField depthOfField;

    // The depth of field the enabled volumes give this frame.
    static DepthOfFieldSettings CurrentDepthOfField();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listSlot_ = -1;
};

}  // namespace engine
