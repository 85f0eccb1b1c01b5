/*
 * Subscribes to the health controller's death event in Awake and answers it by playing one
 * randomly drawn clip. The popup is separate, shown through a registered handler.
 */
#include "game/npc/human/Human.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

ENGINE_REGISTER(Human, "Human") {
    r.Field("addExpUI", &Human::addExpUI);
    r.Field("deathAudioClips", &Human::deathAudioClips);
    r.Field("auidoSource", &Human::auidoSource);
    r.Field("healthController", &Human::healthController);
    r.Handler("ShowAddExpUI", &Human::ShowAddExpUI);
    r.Handler("StopBehaviour", &Human::StopBehaviour);
}

void Human::Awake() {
    if (HealthController* health = healthController.get()) health->DeathEvent.Add(this, &Human::OnDeath);
}

void Human::OnDisable() {
    // Undoes the subscription from Awake; nothing here adds it again afterwards.
    if (HealthController* health = healthController.get()) health->DeathEvent.Remove(this, &Human::OnDeath);
}

void Human::ShowAddExpUI() {
    AddExpUI* popup = addExpUI.get();
    if (!popup || popup->gameObject()->activeSelf()) return;
    popup->Show();
}

void Human::OnDeath() {
    // This must precede the draw, which would otherwise index an empty list.
    if (deathAudioClips.empty()) return;
    engine::AudioSource* source = auidoSource.get();
    engine::AudioClipAsset* clip =
        deathAudioClips[size_t(engine::Random::Range(0, int(deathAudioClips.size())))].get();
    // With no source, or an empty slot drawn, the death stays silent; no other clip is tried.
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}
