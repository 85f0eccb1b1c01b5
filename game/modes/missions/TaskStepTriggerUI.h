#pragma once
// A task step's on-screen task line: a fixed prefix, a variable part taken from the step's trigger (a
// count such as "2/5") and a fixed postfix. T is MyTrigger or one of its subclasses.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/missions/TaskStep.h"

namespace MyMissions {

template <class T>
class TaskStepTriggerUI : public engine::Behaviour {
    ENGINE_CLASS(TaskStepTriggerUI, engine::Behaviour)

  public:
    // Content.
    engine::Ref<TaskStep> step;
    engine::Ref<T> trigger;
    std::string taskTextPrefix;
    std::string taskTextPostfix;

    // The variable part of the line.
    virtual std::string GetData() = 0;
    std::string GetDataText() { return taskTextPrefix + GetData() + taskTextPostfix; }

  protected:
    TaskStepTriggerUI() = default;

    T* GetTrigger() const { return trigger.get(); }
};

template <class T>
const engine::ClassInfo& TaskStepTriggerUI<T>::StaticClass() {
    static const std::string name = "MyMissions.TaskStepTriggerUI<" + engine::detail::ClassNameOf<T>() + ">";
    static engine::ClassInfo& info = engine::detail::MakeClass<TaskStepTriggerUI<T>>(name.c_str());
    return info;
}

template <class T>
void TaskStepTriggerUI<T>::EngineRegisterMembers(engine::ClassBuilder<TaskStepTriggerUI<T>>& r) {
    r.Field("step", &TaskStepTriggerUI<T>::step);
    r.Field("trigger", &TaskStepTriggerUI<T>::trigger);
    r.Field("taskTextPrefix", &TaskStepTriggerUI<T>::taskTextPrefix);
    r.Field("taskTextPostfix", &TaskStepTriggerUI<T>::taskTextPostfix);
}

}  // namespace MyMissions
