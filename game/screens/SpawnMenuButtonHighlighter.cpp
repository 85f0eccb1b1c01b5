/*
 * Switches a set of highlight objects on and listens for the spawn-menu button's click. The click
 * removes the listener, stores the tutorial as done and switches the objects off again. Disable on
 * its own touches only the objects and leaves the listener in place.
 */
#include "game/screens/SpawnMenuButtonHighlighter.h"

#include "game/core/save/PlayerData.h"
#include "game/screens/PanelWiring.h"

ENGINE_REGISTER(SpawnMenuButtonHighlighter, "SpawnMenuButtonHighlighter") {
    r.Field("_highlightImages", &SpawnMenuButtonHighlighter::_highlightImages);
    r.Field("_spawnMenuButton", &SpawnMenuButtonHighlighter::_spawnMenuButton);
    r.Handler("Activate", &SpawnMenuButtonHighlighter::Activate);
    r.Handler("Disable", &SpawnMenuButtonHighlighter::Disable);
    r.Handler("OnSpawnMenuButtonClick", &SpawnMenuButtonHighlighter::OnSpawnMenuButtonClick);
}

void SpawnMenuButtonHighlighter::Activate() {
    if (engine::Button* button = _spawnMenuButton.get()) {
        // The panel outlives its levels and every level start activates it: listen once only.
        button->onClick.RemoveListener(this, &SpawnMenuButtonHighlighter::OnSpawnMenuButtonClick);
        button->onClick.AddListener(this, &SpawnMenuButtonHighlighter::OnSpawnMenuButtonClick);
    } else {
        screens::ReportMissing(this, "_spawnMenuButton");
    }
    // Runs even when the button is missing, so the highlight then shows with no click to end it;
    // null entries are skipped.
    for (const engine::Ref<engine::GameObject>& image : _highlightImages)
        if (engine::GameObject* o = image.get()) o->SetActive(true);
}

void SpawnMenuButtonHighlighter::Disable() {
    for (const engine::Ref<engine::GameObject>& image : _highlightImages)
        if (engine::GameObject* o = image.get()) o->SetActive(false);
}

void SpawnMenuButtonHighlighter::OnSpawnMenuButtonClick() {
    // One click is enough, so the listener goes now; a later Activate adds it again.
    if (engine::Button* button = _spawnMenuButton.get())
        button->onClick.RemoveListener(this, &SpawnMenuButtonHighlighter::OnSpawnMenuButtonClick);
    // The saved flag is what makes StartSpawnMenuHighlight choose Disable over Activate at later
    // level starts.
    PlayerData::SetSpawnMenuTutorialDone(true);
    Disable();
}
