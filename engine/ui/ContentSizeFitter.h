#pragma once
// Sizes its own element to what the content asks for: the preferred (or minimum) size of the texts,
// images or layout group on the same object. Typical use: the content of a scroll view grows with its
// list, a label's box grows with its text.

#include "engine/core/Behaviour.h"
#include "engine/core/EnumInfo.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };
ENGINE_DECLARE_ENUM(FitMode);

class ContentSizeFitter : public Behaviour {
    ENGINE_CLASS(ContentSizeFitter, Behaviour)

  public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit along `axis` (0 horizontal, 1 vertical); the UI pass calls it.
    void SetLayout(int axis);
};

}  // namespace engine
