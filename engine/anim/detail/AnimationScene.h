#pragma once
// Internal: the enabled Animator and Animation components, stepped once per frame by one engine system
// (registered the first time a component enables). Animators step first, then legacy animations, each in
// the order they were enabled; a component enabled during the pass first steps in the next frame.

namespace engine {
class Animator;
class Animation;
}  // namespace engine

namespace engine::detail {

class AnimationScene {
  public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
    static void Add(Animation& animation);
    static void Remove(Animation& animation);
    // The frame's animation pass (game delta seconds).
    static void Step(float deltaTime);

    // The component's place in its list (-1: not listed).
    static int& Index(Animator& animator);
    static int& Index(Animation& animation);
};

}  // namespace engine::detail
