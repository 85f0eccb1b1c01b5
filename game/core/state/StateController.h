#pragma once
// Holds the current state of a component state machine. Entering a state adds a new component of its class
// to this object; leaving it destroys that component. Sub-states run beside the current one, each class at
// most once.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "game/core/state/StateBase.h"

class StateController : public engine::Behaviour {
    ENGINE_CLASS(StateController, engine::Behaviour)

  public:
    // Ends the current state (unless it already is a T) and starts a new T at once.
    template <class T>
    void SwitchState();
    // Destroys the current state without its exit work (the behaviour is stopping).
    void ForceRemoveCurrentState();

    template <class T>
    void AddSubState();
    template <class T>
    void DeleteSubState();

    // The current state, or null (also once its component has been destroyed by other means).
    StateBase* currentState() const { return _state.get(); }

  private:
    template <class T>
    T* GetSubState() const;

    engine::Ref<StateBase> _state;
    std::vector<engine::Ref<StateBase>> _subStates;
};

template <class T>
void StateController::SwitchState() {
    static_assert(std::is_base_of_v<StateBase, T>, "states derive from StateBase");
    if (StateBase* current = _state.get()) {
        if (dynamic_cast<T*>(current)) return;
        current->OnEnd();
    }
    T* next = gameObject()->AddComponent<T>();
    _state = next;
    next->OnStart(this);
}

template <class T>
T* StateController::GetSubState() const {
    for (const auto& entry : _subStates)
        if (T* s = dynamic_cast<T*>(entry.get())) return s;
    return nullptr;
}

template <class T>
void StateController::AddSubState() {
    static_assert(std::is_base_of_v<StateBase, T>, "states derive from StateBase");
    if (GetSubState<T>()) return;
    T* sub = gameObject()->AddComponent<T>();
    _subStates.emplace_back(sub);
    sub->OnStart(this);
}

template <class T>
void StateController::DeleteSubState() {
    T* sub = GetSubState<T>();
    if (!sub) return;
    engine::Ref<StateBase> key(sub);
    sub->OnEnd();
    std::erase(_subStates, key);
}

template <class T>
void StateBase::SwitchState() {
    _controller->template SwitchState<T>();
}
