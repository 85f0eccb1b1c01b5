/*
 * Drives the body's animator for attacks and swaps the NPC for separate objects at death. Die
 * spawns the explosion and the wreck without parenting them to the NPC, so they outlast it, while
 * PlayDeathSound and HideView are registered as handlers to be called by name.
 */
#include "game/npc/attack/ToiletView.h"

#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "game/core/audio/AudioManager.h"

namespace MyNpc {

engine::Animator* ToiletView::Anim() {
    // Looked up on first use and kept; the search runs again if the reference is empty.
    if (!_anim) _anim = gameObject()->GetComponentInChildren<engine::Animator>(false);
    return _anim.operator->();
}

void ToiletView::Attack() {
    Anim()->SetTrigger(AttackTriggerName);
    if (AudioPlayer3D* sound = _attackSoundPlayer.get()) sound->Play();
}

void ToiletView::Die() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlaySound(killAudioClip.get());
    // Both spawned objects share this position and take the identity rotation, so the NPC's own
    // facing is not carried over.
    const engine::Vector3 at = transform()->position();
    if (explosionFX) engine::Instantiate(explosionFX, at, engine::Quaternion::identity());
    if (toiletCrashed) engine::Instantiate(toiletCrashed, at, engine::Quaternion::identity());
    engine::Destroy(gameObject());
    // The NPC itself goes only at the end of the frame; switching these objects off makes them
    // vanish at once.
    for (const auto& object : _disableOnDeathList)
        if (engine::GameObject* go = object.get()) go->SetActive(false);
}

void ToiletView::PlayDeathSound() {
    if (AudioPlayer3D* sound = _deathSoundPlayer.get()) sound->Play();
}

void ToiletView::HideView() {
    _view->gameObject()->SetActive(false);
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::ToiletView, "MyNpc.ToiletView") {
    using C = MyNpc::ToiletView;
    r.Field("_view", &C::_view);
    r.Field("_attackSoundPlayer", &C::_attackSoundPlayer);
    r.Field("_deathSoundPlayer", &C::_deathSoundPlayer);
    r.Field("_disableOnDeathList", &C::_disableOnDeathList);
    r.Field("killAudioClip", &C::killAudioClip);
    r.Field("explosionFX", &C::explosionFX);
    r.Field("toiletCrashed", &C::toiletCrashed);
    r.Handler("PlayDeathSound", &C::PlayDeathSound);
    r.Handler("HideView", &C::HideView);
}
