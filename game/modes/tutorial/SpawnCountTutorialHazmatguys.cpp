/*
 * Adds one to a counter for each SpawnMeSpawnedEvent of the wand and writes the result to a label.
 * OnEnable subscribes and OnDestroy unsubscribes; disabling alone does not remove the
 * subscription. Show and Hide switch the panel object and leave the count as it is.
 */
#include "game/modes/tutorial/SpawnCountTutorialHazmatguys.h"

#include <string>

#include "engine/log/Debug.h"

ENGINE_REGISTER(SpawnCountTutorialHazmatguys, "SpawnCountTutorialHazmatguys") {
    r.Field("panel", &SpawnCountTutorialHazmatguys::panel);
    r.Field("textCount", &SpawnCountTutorialHazmatguys::textCount);
    r.Field("wand", &SpawnCountTutorialHazmatguys::wand);
    r.Handler("Show", &SpawnCountTutorialHazmatguys::Show);
    r.Handler("Hide", &SpawnCountTutorialHazmatguys::Hide);
}

void SpawnCountTutorialHazmatguys::Awake() {
    ShowCount();
}

void SpawnCountTutorialHazmatguys::OnEnable() {
    MagicWand* target = wand.get();
    if (!target) {
        engine::Debug::LogError("SpawnCountTutorialHazmatguys '{}': wand is missing; spawns are not counted",
                                gameObject()->name());
        return;
    }
    // Enabling again with the same wand ends here. A different wand goes on: the old one is
    // unsubscribed before the new one is added, so at most one wand feeds the count.
    if (_subscribedWand.get() == target) return;
    if (MagicWand* previous = _subscribedWand.get())
        previous->SpawnMeSpawnedEvent.Remove(this, &SpawnCountTutorialHazmatguys::OnSpawned);
    target->SpawnMeSpawnedEvent.Add(this, &SpawnCountTutorialHazmatguys::OnSpawned);
    _subscribedWand = engine::Ref<MagicWand>(target);
}

void SpawnCountTutorialHazmatguys::OnDestroy() {
    if (MagicWand* target = _subscribedWand.get())
        target->SpawnMeSpawnedEvent.Remove(this, &SpawnCountTutorialHazmatguys::OnSpawned);
    _subscribedWand.reset();
}

void SpawnCountTutorialHazmatguys::Show() {
    if (engine::GameObject* object = panel.get()) object->SetActive(true);
}

void SpawnCountTutorialHazmatguys::Hide() {
    if (engine::GameObject* object = panel.get()) object->SetActive(false);
}

void SpawnCountTutorialHazmatguys::OnSpawned(SpawnMeInfo*) {
    ++_spawnedCount;
    ShowCount();
}

void SpawnCountTutorialHazmatguys::ShowCount() {
    // After three spawns the label reads "3/5". The five is plain text here and limits nothing.
    if (engine::Text* label = textCount.get()) label->SetText(std::to_string(_spawnedCount) + "/5");
}
