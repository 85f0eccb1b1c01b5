/*
 * Keeps one UI object placed over a chosen destination. SetDestination, CancelDestination and
 * ResetDestination only change the stored destination; Update applies it, deciding visibility
 * first and position second.
 */
#include "game/modes/tutorial/UiElementFollower.h"

#include "engine/core/Transform.h"

ENGINE_REGISTER(UiElementFollower, "UiElementFollower") {
    r.Field("moveTarget", &UiElementFollower::moveTarget);
    r.Field("destinationOnStart", &UiElementFollower::destinationOnStart);
    r.Field("moveIfDestinationDisabled", &UiElementFollower::moveIfDestinationDisabled);
    r.Field("showIfDestinationDisabled", &UiElementFollower::showIfDestinationDisabled);
    r.Handler("SetDestination", &UiElementFollower::SetDestination);
    r.Handler("CancelDestination", &UiElementFollower::CancelDestination);
    r.Handler("ResetDestination", &UiElementFollower::ResetDestination);
}

void UiElementFollower::Start() {
    // ResetDestination and SetDestination with null also count as a choice, so a pointer cleared
    // before Start stays cleared.
    if (!_destinationChosen) _currentDestination = destinationOnStart;
}

void UiElementFollower::SetDestination(engine::GameObject* destination) {
    _currentDestination = engine::Ref<engine::GameObject>(destination);
    _destinationChosen = true;
}

void UiElementFollower::CancelDestination(engine::GameObject* destination) {
    // Lets a hint that ends late withdraw only its own target: after setting A and then B,
    // cancelling A leaves B in place.
    if (destination && _currentDestination.get() == destination) ResetDestination();
}

void UiElementFollower::ResetDestination() {
    _currentDestination.reset();
    _destinationChosen = true;
}

void UiElementFollower::Update() {
    engine::GameObject* pointer = moveTarget.get();
    if (!pointer) return;
    engine::GameObject* destination = _currentDestination.get();
    if (!destination) {
        if (pointer->activeSelf()) pointer->SetActive(false);
        return;
    }
    const bool visible = destination->activeInHierarchy();
    // With only showIfDestinationDisabled set, an inactive destination leaves the pointer showing
    // at its last position. With only moveIfDestinationDisabled set, the pointer is hidden but
    // still follows.
    const bool show = visible || showIfDestinationDisabled;
    if (pointer->activeSelf() != show) pointer->SetActive(show);
    if (visible || moveIfDestinationDisabled)
        pointer->transform()->SetPosition(destination->transform()->position());
}
