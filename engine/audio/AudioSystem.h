#pragma once
// The audio engine's place in the frame: after LateUpdate (OnRender), once every transform has
// moved, it runs an optional hook that pushes source and listener transforms into their voices,
// then AudioEngine::Update with the frame's real (unscaled) delta. The test reset empties the engine.
// Register it once: AddSystem(std::make_shared<AudioSystem>(realDelta, sync), order).

#include <functional>

#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem final : public EngineSystem {
  public:
    explicit AudioSystem(std::function<float()> realDeltaTime, std::function<void()> beforeUpdate = {});

    void OnRender() override;
    void OnReset() override;

  private:
    std::function<float()> realDeltaTime_;
    std::function<void()> beforeUpdate_;
};

}  // namespace engine
