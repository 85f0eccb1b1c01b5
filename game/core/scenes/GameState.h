#pragma once
// A state a scene manager can hold and switch (entered and left as a whole).

class GameState {
  public:
    virtual ~GameState() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};
