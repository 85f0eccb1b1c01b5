#pragma once
// A state of the plain-object state machine: an ordinary object that its context (a component) holds,
// ticks once per frame and swaps on request. `State<>` is the base every context holds; concrete states
// derive from `State<TheirContext>` and reach the context through `Context`.

#include <memory>
#include <string>

#include "engine/core/Ref.h"

template <class TContext = void>
class State;

template <>
class State<void> {
  public:
    virtual ~State() = default;

    // Once per frame while current.
    virtual void OnTick() {}
    // When the state becomes current.
    virtual void OnStart() {}
    // When the state stops being current.
    virtual void OnFinish() {}

    // The state's text form for log lines; its class name unless a state gives another.
    virtual std::string ToString() const { return ClassName(); }
    // The dynamic class name, without namespaces' template noise.
    std::string ClassName() const;
};

template <class TContext>
class State : public State<void> {
  public:
    explicit State(TContext* context) : Context(context) {}

  protected:
    // The context the state acts on; the context owns the state, so it outlives it in practice.
    const engine::Ref<TContext> Context;
};
