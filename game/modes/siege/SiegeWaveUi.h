#pragma once
// The siege screen's wave counter and countdown: "Wave N", the time to the next wave as MM:SS (or the
// active-wave text during a wave) and a fill that runs from 1 to 0 during each countdown.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/modes/siege/SiegeWavesManager.h"

class SiegeWaveUi : public engine::Behaviour {
    ENGINE_CLASS(SiegeWaveUi, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> waveCountdownText;
    engine::Ref<engine::Text> waveNumberText;
    engine::Ref<engine::UIImage> waveCountdownImage;
    std::string waveActiveTimerText = "Active";

    void UpdateUi();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listen(SiegeWavesManager& manager, bool listen);

    engine::Ref<SiegeWavesManager> _manager;
    // What the texts show now: they are rebuilt only when it changes, not on every countdown frame.
    int _shownWave = 0;
    float _shownSeconds = 0;
    bool _shownActive = false;
    bool _shown = false;
};
