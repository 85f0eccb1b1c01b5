/*
 * Turns the event's number into a flag on the way through: 0 calls DropMagazine(true), while 1 or
 * another number calls DropMagazine(false).
 */
#include "game/player/kit/AnimationReceiver.h"

namespace Vellorin::Skelvane {

ENGINE_REGISTER(AnimationReceiver, "Vellorin.Skelvane.AnimationReceiver") {
    r.Handler("OnDropMagazine", &AnimationReceiver::OnDropMagazine);
}

void AnimationReceiver::Awake() {
    // Looked up once, on this same object; without it the events are ignored.
    characterDemonstration = engine::Ref(GetComponent<CharacterDemonstration>());
}

void AnimationReceiver::OnDropMagazine(int drop) {
    if (characterDemonstration) characterDemonstration->DropMagazine(drop == 0);
}

}  // namespace Vellorin::Skelvane
