#pragma once
// The one state a scene manager holds: switching leaves the old state, then enters a new one.

#include <memory>
#include <type_traits>

#include "game/core/scenes/GameState.h"

class GameStateHolder {
  public:
    template <class T>
    void SetState() {
        static_assert(std::is_base_of_v<GameState, T>, "scene states derive from GameState");
        if (_state) _state->OnExit();
        _state = std::make_unique<T>();
        _state->OnEnter();
    }
    GameState* current() const { return _state.get(); }

  private:
    std::unique_ptr<GameState> _state;
};
