/*
 * Shows the saved level and the progress towards the next while the object is enabled. Level and
 * experience events both lead to one full refresh, and enabling refreshes too, so changes made
 * while the indicator was disabled still appear.
 */
#include "game/screens/LevelIndicator.h"

#include <fmt/format.h>

#include "game/core/save/PlayerData.h"

ENGINE_REGISTER(LevelIndicator, "LevelIndicator") {
    r.Field("_levelText", &LevelIndicator::_levelText);
    r.Field("_expSlider", &LevelIndicator::_expSlider);
}

void LevelIndicator::OnEnable() {
    PlayerData::LevelChangedEvent.Add(this, &LevelIndicator::Refresh);
    PlayerData::ExpChangedEvent.Add(this, &LevelIndicator::Refresh);
    Refresh();
}

void LevelIndicator::OnDisable() {
    PlayerData::LevelChangedEvent.Remove(this, &LevelIndicator::Refresh);
    PlayerData::ExpChangedEvent.Remove(this, &LevelIndicator::Refresh);
}

void LevelIndicator::Refresh() {
    // The first level reads "Level 1".
    if (_levelText) _levelText->SetText(fmt::format("Level {}", PlayerData::ExpLevel() + 1));
    // Text and slider are checked apart, so content may assign just one of them.
    if (_expSlider) _expSlider->SetAmount(PlayerData::LevelProgress());
}
