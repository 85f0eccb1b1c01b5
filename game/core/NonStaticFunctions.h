#pragma once
// A scene component that runs a callback after a delay of game time; offered to content and code.

#include <functional>

#include "engine/core/Behaviour.h"

class NonStaticFunctions : public engine::Behaviour {
    ENGINE_CLASS(NonStaticFunctions, engine::Behaviour)

  public:
    static engine::Ref<NonStaticFunctions> Instance;

    // Waits `time` seconds of game time, then calls doAction if it is set. The returned routine can be
    // stopped with StopRoutine; it also stops with this component's object.
    engine::RoutineHandle DoAfterTime(float time, std::function<void()> doAction);

  protected:
    void Awake() override;

  private:
    engine::Routine DoAfterTimeRoutine(float time, std::function<void()> doAction);
};
