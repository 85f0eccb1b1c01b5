/*
 * Draws the siege level, the points and the progress bar from SiegeScore. It subscribes to the
 * score's update event while enabled and reads the values afresh on each redraw, keeping no
 * copies.
 */
#include "game/modes/siege/SiegeScoreUi.h"

#include <fmt/format.h>

ENGINE_REGISTER(SiegeScoreUi, "SiegeScoreUi") {
    r.Field("levelText", &SiegeScoreUi::levelText);
    r.Field("scoreText", &SiegeScoreUi::scoreText);
    r.Field("scoreFillImage", &SiegeScoreUi::scoreFillImage);
    r.Handler("UpdateUi", &SiegeScoreUi::UpdateUi);
}

void SiegeScoreUi::OnEnable() {
    _score = SiegeScore::Instance;
    if (SiegeScore* score = _score.get()) score->OnScoreUpdatedEvent.Add(this, &SiegeScoreUi::UpdateUi);
    // Draws once at enable, since the event only reports later changes and the widgets would
    // otherwise keep their old content until the next kill.
    UpdateUi();
}

void SiegeScoreUi::OnDisable() {
    if (SiegeScore* score = _score.get()) score->OnScoreUpdatedEvent.Remove(this, &SiegeScoreUi::UpdateUi);
    _score.reset();
}

void SiegeScoreUi::UpdateUi() {
    SiegeScore* score = _score.get();
    if (!score) return;
    if (engine::Text* level = levelText.get()) level->SetText(fmt::format("{}", score->GetCurrentLevel()));
    if (engine::Text* text = scoreText.get())
        text->SetText(fmt::format("{}/{}", score->Score(), score->GetScorePerLevel()));
    // A level size of 0 or less has no share; the bar shows empty.
    const float perLevel = score->GetScorePerLevel();
    // At 45 of 100 points the fill is 0.45.
    if (engine::UIImage* fill = scoreFillImage.get())
        fill->SetFillAmount(perLevel > 0 ? score->Score() / perLevel : 0);
}
