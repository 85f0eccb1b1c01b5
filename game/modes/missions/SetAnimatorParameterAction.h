#pragma once
// The same animator switch as EnableAnimatorAction, under the name levels use for parameters other than
// "active".

#include "game/modes/missions/EnableAnimatorAction.h"

namespace MyMissions {

class SetAnimatorParameterAction : public EnableAnimatorAction {
    ENGINE_CLASS(SetAnimatorParameterAction, EnableAnimatorAction)
};

}  // namespace MyMissions
