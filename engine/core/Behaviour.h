#pragma once
// A component with an enabled switch and routines: the base of the game's behaviour components.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {

class Behaviour : public Component {
    ENGINE_CLASS(Behaviour, Component)

public:
    ~Behaviour() override;

    bool enabled() const { return enabledSelf(); }
    void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }

    // Runs the routine at once up to its first wait; it is then resumed by the frame loop. The routine
    // stops when this object is deactivated or this component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
};

}  // namespace engine
