#pragma once
// A task step's on-screen task line: a fixed prefix, a variable part taken from the step's trigger (a
// count such as "2/5") and a fixed postfix. T is MyTrigger or one of its subclasses. The line is written
// into the tutorial panel's step-text renderer when the step plays, rewritten whenever the trigger reports
// progress and taken away when the step completes.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Registration.h"
#include "engine/log/Debug.h"
#include "game/modes/missions/MyTrigger.h"
#include "game/modes/missions/TaskLineRenderer.h"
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

    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowLine();
    void UpdateLine();
    void HideLine();

    engine::Ref<TaskStep> _subscribedStep;
    engine::Ref<T> _subscribedTrigger;
};

template <class T>
void TaskStepTriggerUI<T>::Awake() {
    if (TaskStep* s = step.get()) {
        s->OnPlay.AddListener(this, &TaskStepTriggerUI::ShowLine);
        s->OnComplete.AddListener(this, &TaskStepTriggerUI::HideLine);
        _subscribedStep = s;
    } else {
        engine::Debug::LogError("{}: step is missing, so the task line never shows", this->DebugPath());
    }
    if (T* t = trigger.get()) {
        t->OnUpdated.Add(this, &TaskStepTriggerUI::UpdateLine);
        _subscribedTrigger = t;
    } else {
        engine::Debug::LogError("{}: trigger is missing, so the task line has nothing to show",
                                this->DebugPath());
    }
}

template <class T>
void TaskStepTriggerUI<T>::OnDestroy() {
    if (TaskStep* s = _subscribedStep.get()) {
        s->OnPlay.RemoveListener(this, &TaskStepTriggerUI::ShowLine);
        s->OnComplete.RemoveListener(this, &TaskStepTriggerUI::HideLine);
    }
    if (T* t = _subscribedTrigger.get()) t->OnUpdated.Remove(this, &TaskStepTriggerUI::UpdateLine);
    _subscribedStep.reset();
    _subscribedTrigger.reset();
}

template <class T>
void TaskStepTriggerUI<T>::ShowLine() {
    if (TutorialStepDataRenderer* renderer = FindTaskLineRenderer(*this))
        renderer->AddDataForClient(GetDataText(), this);
}

template <class T>
void TaskStepTriggerUI<T>::UpdateLine() {
    if (TutorialStepDataRenderer* renderer = FindTaskLineRenderer(*this))
        renderer->UpdateDataForClient(GetDataText(), this);
}

template <class T>
void TaskStepTriggerUI<T>::HideLine() {
    if (TutorialStepDataRenderer* renderer = FindTaskLineRenderer(*this)) renderer->RemoveDataForClient(this);
}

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
