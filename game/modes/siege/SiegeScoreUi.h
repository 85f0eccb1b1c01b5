#pragma once
// The siege screen's level and score: the level, "score/per level" and a fill of the level's progress.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/modes/siege/SiegeScore.h"

class SiegeScoreUi : public engine::Behaviour {
    ENGINE_CLASS(SiegeScoreUi, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::UIImage> scoreFillImage;

    void UpdateUi();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<SiegeScore> _score;
};
