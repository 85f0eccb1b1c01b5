/*
 * Declares the text widget that follows the unit manager's updates while it is enabled.
 */
#pragma once
// The siege screen's allied-units counter: "Ally units count/cap".

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/modes/siege/SiegeSpawnUnitsManager.h"

class SiegeUnitsCountUi : public engine::Behaviour {
    ENGINE_CLASS(SiegeUnitsCountUi, engine::Behaviour)

  public:
    // Content.
    engine::Ref<engine::Text> unitsCountText;

    void UpdateUi();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Kept from OnEnable so that OnDisable unsubscribes from the same manager, whatever Instance
    // holds by then.
    engine::Ref<SiegeSpawnUnitsManager> _units;
};
