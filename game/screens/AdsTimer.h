#pragma once
// Shows a full-screen ad periodically during play. The period (the ads manager's timer delay) counts
// down in game time; once it has run out and an interstitial is ready, the in-game panel's ad-timer label
// counts "Ads in 3..." down for a few seconds, then the timer ad is requested and the period restarts.
// A pause stops both the period and the countdown; the label still hides itself on real time.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TextBlock;

class AdsTimer : public engine::Behaviour {
    ENGINE_CLASS(AdsTimer, engine::Behaviour)

  public:
    // Content.
    bool _activateOnStart = false;
    float _notificationShowTime = 3;

    bool IsActive() const { return _isActive; }
    bool IsCountingDown() const { return _isUiRoutineActive; }
    float TimeLeft() const { return _timer; }

    // Starts the period afresh; a running countdown ends without an ad.
    void Activate();
    // Stops the timer and any countdown; the label is left to hide itself.
    void Deactivate();

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ResetTimer();
    engine::Routine Countdown(float seconds);
    static TextBlock* CountdownLabel();

    bool _isActive = false;
    float _timer = 0;
    engine::Ref<engine::GameObject> _timerObject;
    bool _isUiRoutineActive = false;
};
