/*
 * Gives destruction and derived classes one shared way to announce a chaser's end.
 */
#include "game/core/combat/Chaser.h"

ENGINE_REGISTER(Chaser, "Chaser") {}

void Chaser::RaiseEnd() {
    OnDestroyEvent.Invoke();
    OnChaserDestroyEvent.Invoke(this);
}
