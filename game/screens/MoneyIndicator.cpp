/*
 * Rolls the money text to the saved amount at start and on each money change. It listens from
 * Start to OnDestroy, not just while enabled.
 */
#include "game/screens/MoneyIndicator.h"

#include "game/core/save/PlayerData.h"

ENGINE_REGISTER(MoneyIndicator, "MoneyIndicator") {
    r.Field("_countText", &MoneyIndicator::_countText);
}

namespace {
constexpr float kRollSeconds = 1;
}  // namespace

void MoneyIndicator::Start() {
    PlayerData::MoneyChangedEvent.Add(this, &MoneyIndicator::OnMoneyCountChanged);
    OnMoneyCountChanged();
}

void MoneyIndicator::OnDestroy() {
    // The event is static and can outlive this object, so the listener must leave it here.
    PlayerData::MoneyChangedEvent.Remove(this, &MoneyIndicator::OnMoneyCountChanged);
}

void MoneyIndicator::OnMoneyCountChanged() {
    _count.RollTo(_countText.get(), PlayerData::Money(), kRollSeconds);
}
