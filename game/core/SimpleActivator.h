#pragma once
// Shows its object and hides it again after a delay of game time, optionally calling back on each hide.
// Showing while shown only restarts the delay.

#include <functional>

#include "engine/core/Behaviour.h"

class SimpleActivator : public engine::Behaviour {
    ENGINE_CLASS(SimpleActivator, engine::Behaviour)

  public:
    float _hideDelay = 1;  // content, seconds

    void Show();
    // Keeps the callback for this and later hides, then shows.
    void Show(std::function<void()> hideCallback);

    bool isShown() const { return _isActive; }

  protected:
    void Update() override;

  private:
    void Hide();

    bool _isActive = false;
    float _timer = 0;
    std::function<void()> _hideCallback;
};
