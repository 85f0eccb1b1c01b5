/*
 * Drives the layers' sideways sweep as a routine. Awake records where each layer rests,
 * StartAnimation checks the period and launches the cycle, and the cycle moves the layers a little
 * each frame before returning them to the recorded positions.
 */
#include "game/services/crosspromo/Parallacs.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(Parallacs, "Parallacs") {
    r.Field("_baseSpeed", &Parallacs::_baseSpeed);
    r.Field("_layerSpeedRatio", &Parallacs::_layerSpeedRatio);
    r.Field("_periodSec", &Parallacs::_periodSec);
    r.Field("_layers", &Parallacs::_layers);
}

// An empty layer slot still gets an entry, so both lists share one index.
void Parallacs::Awake() {
    _defaultPositions.clear();
    _defaultPositions.reserve(_layers.size());
    for (const auto& layer : _layers)
        _defaultPositions.push_back(layer ? layer->anchoredPosition : engine::Vector2{});
}

void Parallacs::StartAnimation() {
    // A sweep of no length would end and restart within the same frame, for ever.
    if (!(_periodSec > 0)) {
        engine::Debug::LogError("{}: _periodSec is {}; it must be greater than 0, so the layers stay still",
                                DebugPath(), _periodSec);
        return;
    }
    // Two cycles running together would both move the layers.
    StopRoutine(_cycle);
    _cycle = StartRoutine(Cycle());
}

engine::Routine Parallacs::Cycle() {
    while (true) {
        for (float direction : {1.0f, -1.0f}) {
            float elapsed = 0;
            while (elapsed < _periodSec) {
                const float dt = engine::Time::deltaTime();
                MoveLayers(direction * dt);
                elapsed += dt;
                co_await engine::WaitForEndOfFrame{};
            }
        }
        // Sweeps end on whole frames, so they overshoot unevenly: with a 1 s period, 0.4 s frames
        // give 1.2 s. Restoring positions stops that drift adding up.
        for (size_t i = 0; i < _layers.size() && i < _defaultPositions.size(); ++i)
            if (_layers[i]) _layers[i]->SetAnchoredPosition(_defaultPositions[i]);
    }
}

void Parallacs::MoveLayers(float step) {
    for (size_t i = 0; i < _layers.size(); ++i) {
        if (!_layers[i]) continue;
        engine::Vector2 position = _layers[i]->anchoredPosition;
        position.x += step * LayerSpeed(i);
        _layers[i]->SetAnchoredPosition(position);
    }
}
