/*
 * Fills the label with a drawn nickname on Start and subscribes Hide to the death event, so the
 * death and a direct call hide the tag the same way.
 */
#include "game/npc/human/NpcUI.h"

#include "engine/core/GameObject.h"
#include "game/npc/human/NicknamesManager.h"

ENGINE_REGISTER(NpcUI, "NpcUI") {
    r.Field("nicknameText", &NpcUI::nicknameText);
    r.Field("healthController", &NpcUI::healthController);
    r.Handler("Show", &NpcUI::Show);
    r.Handler("Hide", &NpcUI::Hide);
}

void NpcUI::Start() {
    if (NicknamesManager* names = NicknamesManager::Instance.get())
        if (engine::Text* label = nicknameText.get()) label->SetText(names->GetRandomNickname());
    if (HealthController* health = healthController.get()) health->DeathEvent.Add(this, &NpcUI::Hide);
}

// Only reactivates the object: the nickname is not drawn again, and the subscription removed by
// Hide is not restored.
void NpcUI::Show() {
    gameObject()->SetActive(true);
}

void NpcUI::Hide() {
    if (HealthController* health = healthController.get()) health->DeathEvent.Remove(this, &NpcUI::Hide);
    gameObject()->SetActive(false);
}
