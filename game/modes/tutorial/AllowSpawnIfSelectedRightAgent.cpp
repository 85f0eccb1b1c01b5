/*
 * Switches the wand's spawning according to the current selection. The first-frame step subscribes
 * to the controller's selection event and applies the present selection once; later changes arrive
 * through the event.
 */
#include "game/modes/tutorial/AllowSpawnIfSelectedRightAgent.h"

#include "engine/log/Debug.h"

ENGINE_REGISTER(AllowSpawnIfSelectedRightAgent, "AllowSpawnIfSelectedRightAgent") {
    r.Field("wand", &AllowSpawnIfSelectedRightAgent::wand);
    r.Field("wandController", &AllowSpawnIfSelectedRightAgent::wandController);
    r.Field("expectedSpawnMe", &AllowSpawnIfSelectedRightAgent::expectedSpawnMe);
}

void AllowSpawnIfSelectedRightAgent::FirstFrameStep() {
    AToggleableEnabled::FirstFrameStep();
    MagicWandController* controller = wandController.get();
    if (!controller) {
        engine::Debug::LogError("AllowSpawnIfSelectedRightAgent '{}': wandController is missing",
                                gameObject()->name());
        return;
    }
    // Dropped by the event when this component is destroyed.
    controller->SpawnMeSwitchEvent.Add(this, &AllowSpawnIfSelectedRightAgent::OnSpawnMeSwitched);
    // The event tells only of later switches, so without this call the wand would keep its earlier
    // setting until the next selection.
    OnSpawnMeSwitched(controller->SelectedSpawnMe());
}

void AllowSpawnIfSelectedRightAgent::OnSpawnMeSwitched(SpawnMeInfo* selected) {
    MagicWand* target = wand.get();
    if (!target) {
        engine::Debug::LogError("AllowSpawnIfSelectedRightAgent '{}': wand is missing", gameObject()->name());
        return;
    }
    // Items are compared by identity, not by content. The first test keeps spawning off when
    // nothing is selected, even if expectedSpawnMe is also unset and the two nulls would match.
    target->SetSpawnEnabled(selected && selected == expectedSpawnMe.get());
}
