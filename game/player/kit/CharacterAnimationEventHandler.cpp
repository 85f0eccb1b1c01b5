/*
 * Relays the arms' animation events to the player character, one handler per event, with any int
 * argument passed on unchanged. The registration ties each event name to its method, and Awake
 * stores the character that the handlers then share. Until Awake has run that reference is null,
 * so earlier events have no effect. No action state is kept here; what an event means is decided
 * entirely by the character.
 */
#include "game/player/kit/CharacterAnimationEventHandler.h"

#include "game/player/kit/CharacterBehaviour.h"
#include "game/player/kit/IGameModeService.h"
#include "game/player/kit/ServiceLocator.h"

namespace Vellorin::Skelvane {

using Handler = CharacterAnimationEventHandler;

// Each string names a handler for lookup from outside C++, so renaming one also means updating
// whatever refers to it by that string.
ENGINE_REGISTER(CharacterAnimationEventHandler, "Vellorin.Skelvane.CharacterAnimationEventHandler") {
    r.Handler("OnEjectCasing", &Handler::OnEjectCasing);
    r.Handler("OnAmmunitionFill", &Handler::OnAmmunitionFill);
    r.Handler("OnSetActiveKnife", &Handler::OnSetActiveKnife);
    r.Handler("OnGrenade", &Handler::OnGrenade);
    r.Handler("OnSetActiveMagazine", &Handler::OnSetActiveMagazine);
    r.Handler("OnAnimationEndedBolt", &Handler::OnAnimationEndedBolt);
    r.Handler("OnAnimationEndedReload", &Handler::OnAnimationEndedReload);
    r.Handler("OnAnimationEndedGrenadeThrow", &Handler::OnAnimationEndedGrenadeThrow);
    r.Handler("OnAnimationEndedMelee", &Handler::OnAnimationEndedMelee);
    r.Handler("OnAnimationEndedInspect", &Handler::OnAnimationEndedInspect);
    r.Handler("OnAnimationEndedHolster", &Handler::OnAnimationEndedHolster);
    r.Handler("OnSlideBack", &Handler::OnSlideBack);
}

void Handler::Awake() {
    // The game-mode service must be available by now, because the lookup result is dereferenced at
    // once. A null player is accepted, but it is not looked up again later.
    playerCharacter = ServiceLocator::Current().Get<IGameModeService>()->GetPlayerCharacter();
}

void Handler::OnEjectCasing() {
    if (playerCharacter) playerCharacter->EjectCasing();
}

void Handler::OnAmmunitionFill(int amount) {
    if (playerCharacter) playerCharacter->FillAmmunition(amount);
}

void Handler::OnSetActiveKnife(int active) {
    if (playerCharacter) playerCharacter->SetActiveKnife(active);
}

void Handler::OnGrenade() {
    if (playerCharacter) playerCharacter->Grenade();
}

void Handler::OnSetActiveMagazine(int active) {
    if (playerCharacter) playerCharacter->SetActiveMagazine(active);
}

void Handler::OnAnimationEndedBolt() {
    if (playerCharacter) playerCharacter->AnimationEndedBolt();
}

// The character clears an action's flag on its end event, so a replacement reload, throw, melee,
// inspect, holster or bolt clip must carry the matching event too.
void Handler::OnAnimationEndedReload() {
    if (playerCharacter) playerCharacter->AnimationEndedReload();
}

void Handler::OnAnimationEndedGrenadeThrow() {
    if (playerCharacter) playerCharacter->AnimationEndedGrenadeThrow();
}

void Handler::OnAnimationEndedMelee() {
    if (playerCharacter) playerCharacter->AnimationEndedMelee();
}

void Handler::OnAnimationEndedInspect() {
    if (playerCharacter) playerCharacter->AnimationEndedInspect();
}

void Handler::OnAnimationEndedHolster() {
    if (playerCharacter) playerCharacter->AnimationEndedHolster();
}

void Handler::OnSlideBack(int back) {
    if (playerCharacter) playerCharacter->SetSlideBack(back);
}

}  // namespace Vellorin::Skelvane
