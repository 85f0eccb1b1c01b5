#pragma once
// The level's registry of the objects the wand has spawned: it counts them (the count drives the siege
// unit cap and the HUD), forgets dead and destroyed ones, and removes them all, together with the
// author-placed grab targets, when the player asks. On its first frame it follows the player's wand and
// hands itself to the remove-all button of the mode's heads-up panel.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/events/EventInfo.h"
#include "game/modes/sandbox/WandMeRegistry.h"
#include "game/player/wand/MagicWand.h"
#include "game/player/wand/WandMe.h"

class SpawnMeManager : public engine::Behaviour {
    ENGINE_CLASS(SpawnMeManager, engine::Behaviour)

  public:
    static engine::Ref<SpawnMeManager> Instance;

    SpawnMeManager();

    // Raised with the new count after every change.
    engine::Event<int> SpawnedWandMeCountChangedEvent;

    // Content.
    std::vector<engine::Ref<WandMe>> _initialWandMeObjects;
    std::string _wandMeRemovedMessagePrefixKey;
    engine::Ref<EventInfo> _wandMeRemovedMessageEventInfo;

    int SpawnedWandMeCount() const { return _wandMeOnScene.Count(); }

    // Counts an object the wand has just spawned (ignored when already counted or gone).
    void RegisterWandMe(WandMe* wandMe);
    // Forgets one object, e.g. an NPC that died, so that dead bodies no longer count.
    void UnregisterWandMe(WandMe* wandMe);
    // Removes every spawned and every author-placed grab target and announces how many went.
    void ClearAllWandMe();
    // Stops following the wand's spawns.
    void Dispose();

    // The player's wand followed since the first frame; null before it or without a player.
    MagicWand* Wand() const { return _wand.get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void BindWand();
    void BindRemoveAllButton();

    WandMeRegistry<WandMe> _wandMeOnScene;
    engine::Ref<MagicWand> _wand;
    engine::SubscriptionId _wandSubscription{};
};
