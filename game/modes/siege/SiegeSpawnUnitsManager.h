#pragma once
// The cap on the allied units the player may spawn with the wand in the siege. Every change of the wand
// registry's count switches the player's wand spawning off at the cap and on below it; the cap only
// grows, through rewards and the units ad. No check runs at start, so the wand keeps its own setting
// until the first count change or cap increase.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/modes/sandbox/SpawnMeManager.h"

class SiegeSpawnUnitsManager : public engine::Behaviour {
    ENGINE_CLASS(SiegeSpawnUnitsManager, engine::Behaviour)

  public:
    static engine::Ref<SiegeSpawnUnitsManager> Instance;

    // Raised after every check of the cap.
    engine::Event<> OnUpdatedEvent;

    // Content.
    engine::Ref<SpawnMeManager> spawnMeManager;
    int spawnUnitsOnStart = 3;

    SpawnMeManager* GetSpawnMeManager() const { return spawnMeManager.get(); }
    int GetMaxSpawnUnits() const { return _maxSpawnUnits; }

    void IncreaseMaxSpawnUnitsCount(int count);

  protected:
    void Awake() override;

  private:
    void CheckUnitsCount(int count);

    int _maxSpawnUnits = 0;
};
