#pragma once
// A block of a screen that is shown and hidden as a whole: optionally with a callback run on every later
// hide, or for a while (real time, so it also runs while the game is paused).
//
// A timed hide is a routine of this block, so it is lost when the block's object is deactivated by
// its parent.

#include <functional>

#include "engine/core/Behaviour.h"

class SimpleBlockUI : public engine::Behaviour {
    ENGINE_CLASS(SimpleBlockUI, engine::Behaviour)

  public:
    // Content; not read by the block itself.
    bool _reportAnalytics = false;

    // Activates the block's object.
    virtual void Show();
    // Keeps the callback (until another Show with a callback replaces it), then shows.
    virtual void Show(std::function<void()> closeCallback);
    // Shows, and hides after `showTime` seconds of real time; an earlier timed hide is dropped.
    virtual void Show(float showTime);
    // Stops the timed hide, deactivates the object and runs the close callback, if any; the callback
    // stays, so every later hide runs it again.
    virtual void Hide();

    bool IsShown() const;
    void SetVisible(bool visible);

  private:
    engine::Routine HideAfter(float seconds);

    std::function<void()> _closeCallback;
};
