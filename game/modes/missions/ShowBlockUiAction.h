#pragma once
// An action that does nothing when played or stopped; levels keep it as a placeholder in their lists.

#include "game/modes/missions/MyAction.h"

namespace MyMissions {

class ShowBlockUiAction : public MyAction {
    ENGINE_CLASS(ShowBlockUiAction, MyAction)
};

}  // namespace MyMissions
