/*
 * Keeps the count of spawned objects by feeding a registry from two events: the wand's spawn event
 * adds, an NPC's death removes. Awake publishes the instance and listens for deaths; Start then
 * finds the player's wand and the mode's panel, whose button is bound to this manager. The
 * registry gets the count event at construction. Dispose ends only the link to the wand.
 */
#include "game/modes/sandbox/SpawnMeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "game/core/combat/NpcDeaths.h"
#include "game/core/ui/UIManager.h"
#include "game/player/controllers/PlayerController.h"
#include "game/screens/RemoveAllWandMeButton.h"
#include "game/screens/SandboxGamePanel.h"
#include "game/screens/SiegeGamePanel.h"

engine::Ref<SpawnMeManager> SpawnMeManager::Instance;

ENGINE_ON_TEST_RESET() {
    SpawnMeManager::Instance.reset();
}

ENGINE_REGISTER(SpawnMeManager, "SpawnMeManager") {
    r.Field("_initialWandMeObjects", &SpawnMeManager::_initialWandMeObjects);
    r.Field("_wandMeRemovedMessagePrefixKey", &SpawnMeManager::_wandMeRemovedMessagePrefixKey);
    r.Field("_wandMeRemovedMessageEventInfo", &SpawnMeManager::_wandMeRemovedMessageEventInfo);
    r.Handler("RegisterWandMe", &SpawnMeManager::RegisterWandMe);
    r.Handler("UnregisterWandMe", &SpawnMeManager::UnregisterWandMe);
    r.Handler("ClearAllWandMe", &SpawnMeManager::ClearAllWandMe);
    r.Handler("Dispose", &SpawnMeManager::Dispose);
}

// The registry receives a reference to the event, so the event must stay declared before
// _wandMeOnScene in the class: members are built in declaration order and destroyed in reverse.
SpawnMeManager::SpawnMeManager() : _wandMeOnScene(this, SpawnedWandMeCountChangedEvent) {}

void SpawnMeManager::Awake() {
    Instance = engine::Ref<SpawnMeManager>(this);
    // A dead NPC's body stays in the level but no longer counts as one of the player's spawns.
    NpcDeaths::NpcDied.Subscribe(this, [this](engine::GameObject* npc) {
        if (npc) UnregisterWandMe(npc->GetComponent<WandMe>());
    });
}

void SpawnMeManager::RegisterWandMe(WandMe* wandMe) {
    _wandMeOnScene.Register(wandMe);
}

void SpawnMeManager::UnregisterWandMe(WandMe* wandMe) {
    _wandMeOnScene.Unregister(wandMe);
}

// The author-placed objects are not registered in Awake or Start, so they are handed over here to
// be removed along with the spawned ones.
void SpawnMeManager::ClearAllWandMe() {
    _wandMeOnScene.ClearAll(_initialWandMeObjects, _wandMeRemovedMessageEventInfo.get(),
                            _wandMeRemovedMessagePrefixKey);
}

// The two bindings are independent: a missing wand is logged and the button is still bound.
void SpawnMeManager::Start() {
    BindWand();
    BindRemoveAllButton();
}

void SpawnMeManager::BindWand() {
    PlayerController* player = PlayerController::Instance.get();
    MagicWand* wand = player ? player->Wand() : nullptr;
    // A missing player and a player without a wand end here alike, with _wand still null; only the
    // message differs.
    if (!wand) {
        engine::Debug::LogError(
            "SpawnMeManager {}: {}; the wand's spawns are not counted", DebugPath(),
            player ? "the PlayerController has no _wand" : "there is no PlayerController");
        return;
    }
    _wand = wand;
    // The id is kept so that Dispose can end this one subscription while the manager lives on.
    _wandSubscription =
        wand->WandMeSpawnedEvent.Subscribe(this, [this](WandMe* spawned) { RegisterWandMe(spawned); });
}

namespace {

// The registered panel of class T; null without a panel manager (a level opened on its own has no HUD)
// and, with an error, when the manager lacks it.
template <class T>
T* FindPanel(const engine::Component& caller) {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return nullptr;
    T* panel = ui->FindPanelWith<T>();
    if (!panel)
        engine::Debug::LogError("SpawnMeManager {}: no {} is registered with the UIManager",
                                caller.DebugPath(), T::StaticClass().name());
    return panel;
}

}  // namespace

// The button of the mode's panel, as the player controller picks its control blocks.
void SpawnMeManager::BindRemoveAllButton() {
    const PlayerController* player = PlayerController::Instance.get();
    // Without a player the sandbox panel is used. The cast gives both branches the common base
    // type, which the conditional operator needs because the two panel pointers do not convert to
    // each other.
    WandGamePanel* panel = player && player->_isSiegeMode
                               ? static_cast<WandGamePanel*>(FindPanel<SiegeGamePanel>(*this))
                               : FindPanel<SandboxGamePanel>(*this);
    // No message here: FindPanel has already logged a missing panel, and a missing UIManager is an
    // accepted case.
    if (!panel) return;
    if (::RemoveAllWandMeButton* button = panel->RemoveAllWandMeButton())
        button->Bind(this);
    else
        engine::Debug::LogError("SpawnMeManager {}: the {} has no _removeAllWandMeButton to bind",
                                DebugPath(), panel->GetClass().name());
}

void SpawnMeManager::Dispose() {
    // The wand may be gone already, so it is checked first. Objects counted so far stay in the
    // registry, and deaths still reduce the count.
    if (MagicWand* wand = _wand.get()) wand->WandMeSpawnedEvent.Unsubscribe(_wandSubscription);
    // Makes a second Dispose do nothing, and Wand() returns null from here on.
    _wand.reset();
}
