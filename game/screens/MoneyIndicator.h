#pragma once
// The player's money, rolling to every new amount.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/ui/SimpleBlockUI.h"
#include "game/screens/CountTween.h"

class MoneyIndicator : public SimpleBlockUI {
    ENGINE_CLASS(MoneyIndicator, SimpleBlockUI)

  public:
    // Content.
    engine::Ref<engine::Text> _countText;

    void OnMoneyCountChanged();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    CountTween _count;
};
