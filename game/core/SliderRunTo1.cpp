/*
 * Start finds the slider, and Update advances `time` and passes it on while `b` is set; without a
 * slider the run still counts and ends.
 */
#include "game/core/SliderRunTo1.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"

ENGINE_REGISTER(SliderRunTo1, "SliderRunTo1") {
    r.Field("b", &SliderRunTo1::b);
    r.Field("slider", &SliderRunTo1::slider);
    r.Field("speed", &SliderRunTo1::speed);
    r.Field("time", &SliderRunTo1::time);
}

void SliderRunTo1::Start() {
    if (!slider) slider = GetComponent<engine::Slider>();
    if (!slider) engine::Debug::LogWarning("{}: no slider to run", DebugPath());
}

void SliderRunTo1::Update() {
    if (!b) return;
    time += engine::Time::deltaTime() * speed;
    if (engine::Slider* s = slider.get()) s->SetValue(time);
    // At speed 0.5 a run from 0 takes about 2 seconds. The reset follows SetValue, so the slider
    // is not moved back to 0 here.
    if (time > 1) {
        time = 0;
        b = false;
    }
}
