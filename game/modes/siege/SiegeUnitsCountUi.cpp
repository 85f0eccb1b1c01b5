/*
 * Writes the allied-units count and cap as text. It redraws at enable and whenever the unit
 * manager reports a check of the cap, taking both numbers live from the manager and its registry.
 */
#include "game/modes/siege/SiegeUnitsCountUi.h"

#include <fmt/format.h>

ENGINE_REGISTER(SiegeUnitsCountUi, "SiegeUnitsCountUi") {
    r.Field("unitsCountText", &SiegeUnitsCountUi::unitsCountText);
    r.Handler("UpdateUi", &SiegeUnitsCountUi::UpdateUi);
}

void SiegeUnitsCountUi::OnEnable() {
    _units = SiegeSpawnUnitsManager::Instance;
    if (SiegeSpawnUnitsManager* units = _units.get())
        units->OnUpdatedEvent.Add(this, &SiegeUnitsCountUi::UpdateUi);
    UpdateUi();
}

void SiegeUnitsCountUi::OnDisable() {
    if (SiegeSpawnUnitsManager* units = _units.get())
        units->OnUpdatedEvent.Remove(this, &SiegeUnitsCountUi::UpdateUi);
    _units.reset();
}

void SiegeUnitsCountUi::UpdateUi() {
    SiegeSpawnUnitsManager* units = _units.get();
    engine::Text* text = unitsCountText.get();
    if (!units || !text) return;
    SpawnMeManager* registry = units->GetSpawnMeManager();
    // A manager may lack a registry; the count then reads 0 while the cap is still shown, for
    // example 0/3.
    text->SetText(fmt::format("Ally units {}/{}", registry ? registry->SpawnedWandMeCount() : 0,
                              units->GetMaxSpawnUnits()));
}
