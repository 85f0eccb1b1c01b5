/*
 * Answers attacks and death with sounds and a single tween; each sound player may be left empty,
 * in which case that step is skipped and the rest still happens.
 */
#include "game/npc/attack/NextbotView.h"

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace MyNpc {

void NextbotView::Attack() {
    if (AudioPlayer3D* sound = _attackSoundPlayer.get()) sound->Play();
}

void NextbotView::Die() {
    // The turn is in local space, so the fall is relative to the parent's orientation.
    engine::TweenLocalRotate(_view.get(), engine::Vector3{-90, 0, 0}, _deathAnimationTime);
    if (AudioPlayer3D* sound = _deathSoundPlayer.get()) sound->Play();
    if (AudioPlayer3D* loop = _nextbotLoopPlayer.get()) loop->Stop();
}

}  // namespace MyNpc

ENGINE_REGISTER(MyNpc::NextbotView, "MyNpc.NextbotView") {
    using C = MyNpc::NextbotView;
    r.Field("_deathAnimationTime", &C::_deathAnimationTime);
    r.Field("_view", &C::_view);
    r.Field("_nextbotLoopPlayer", &C::_nextbotLoopPlayer);
    r.Field("_attackSoundPlayer", &C::_attackSoundPlayer);
    r.Field("_deathSoundPlayer", &C::_deathSoundPlayer);
}
