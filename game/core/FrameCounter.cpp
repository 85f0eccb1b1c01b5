#include "game/core/FrameCounter.h"

#include "engine/core/Time.h"

ENGINE_REGISTER(FrameCounter, "FrameCounter") {
    r.Field("_targetFps", &FrameCounter::_targetFps);
}

void FrameCounter::Update() {
    ++_frames;
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed < 1.0f) return;
    _lastCount = _frames;
    _frames = 0;
    _elapsed = 0;
}
