/*
 * Leads from a lost siege to either a revive or the restart panel. The state manager's loss event
 * opens the shared revive panel, whose own events decide what follows: a decline shows
 * restartPanel, a counted revive is passed on to the manager. The handlers on the revive panel are
 * attached for one offer and taken off when it hides.
 */
#include "game/modes/siege/SiegeLoseUi.h"

#include "engine/log/Debug.h"
#include "game/core/ui/UIManager.h"
#include "game/screens/UniversalRevivePanel.h"

ENGINE_REGISTER(SiegeLoseUi, "SiegeLoseUi") {
    r.Field("restartPanel", &SiegeLoseUi::restartPanel);
}

void SiegeLoseUi::OnEnable() {
    // Hidden on each enable, so a panel left on in the scene or by an earlier loss does not show
    // before a decline.
    if (engine::GameObject* panel = restartPanel.get()) panel->SetActive(false);
    _stateManager = SiegeGameStateManager::Instance;
    if (SiegeGameStateManager* manager = _stateManager.get())
        manager->OnGameLostEvent.Add(this, &SiegeLoseUi::HandleGameLost);
}

void SiegeLoseUi::OnDisable() {
    if (SiegeGameStateManager* manager = _stateManager.get())
        manager->OnGameLostEvent.Remove(this, &SiegeLoseUi::HandleGameLost);
    _stateManager.reset();
}

void SiegeLoseUi::HandleGameLost() {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) {
        engine::Debug::LogError("SiegeLoseUi '{}': no UIManager to show the revive offer",
                                gameObject()->name());
        return;
    }
    // Listen before showing: an offer with no time left ends inside its own show.
    UniversalRevivePanel* panel = ui->GetPanel<UniversalRevivePanel>();
    Listen(*panel, true);
    ui->ShowPanel<UniversalRevivePanel>();
}

void SiegeLoseUi::HandleReviveDeclined() {
    if (engine::GameObject* panel = restartPanel.get()) panel->SetActive(true);
}

void SiegeLoseUi::HandleReviveCounted() {
    // Looked up through Instance, so the revive does not depend on the reference that OnDisable
    // clears.
    if (SiegeGameStateManager* manager = SiegeGameStateManager::Instance.get()) manager->Revive();
}

// Hiding ends the offer, so its handlers come off here and do not carry over into the offer of the
// next loss.
void SiegeLoseUi::HandleReviveHidden() {
    if (UIManager* ui = UIManager::Instance.get()) Listen(*ui->GetPanel<UniversalRevivePanel>(), false);
}

// Both branches must name the same events and handlers; one added but not removed would outlive
// its offer.
void SiegeLoseUi::Listen(UniversalRevivePanel& panel, bool listen) {
    if (listen) {
        panel.OnReviveDeclined.Add(this, &SiegeLoseUi::HandleReviveDeclined);
        panel.OnReviveCounted.Add(this, &SiegeLoseUi::HandleReviveCounted);
        panel.OnHideEvent.Add(this, &SiegeLoseUi::HandleReviveHidden);
    } else {
        panel.OnReviveDeclined.Remove(this, &SiegeLoseUi::HandleReviveDeclined);
        panel.OnReviveCounted.Remove(this, &SiegeLoseUi::HandleReviveCounted);
        panel.OnHideEvent.Remove(this, &SiegeLoseUi::HandleReviveHidden);
    }
}
