/*
 * Keeps the listed animators and animations and steps them from one engine system, added on first
 * use. Each component stores its own place in its list, so removal needs no search. Removal only
 * empties the slot, and the gaps are closed at the start of the next pass, so components may come
 * and go while a pass runs.
 */
#include "engine/anim/detail/AnimationScene.h"

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/EngineSystem.h"

namespace engine::detail {

namespace {

template <class T>
struct List {
    std::vector<Ref<T>> items;  // a removed item leaves an empty handle until the next pass compacts
    bool holes = false;

    void Add(T& item) {
        // A component already listed keeps its place, so adding it twice does not step it twice.
        if (AnimationScene::Index(item) >= 0) return;
        AnimationScene::Index(item) = static_cast<int>(items.size());
        items.emplace_back(&item);
    }
    void Remove(T& item) {
        const int index = AnimationScene::Index(item);
        if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
        AnimationScene::Index(item) = -1;
        // Erasing the slot would shift later items under a running Step and make it skip one.
        items[static_cast<size_t>(index)].reset();
        holes = true;
    }
    // Keeps the enable order.
    void Compact() {
        if (!holes) return;
        holes = false;
        size_t out = 0;
        for (size_t i = 0; i < items.size(); ++i) {
            T* item = items[i].get();
            if (!item) continue;
            // The stored index must follow the move: for A, empty, C the item C goes to slot 1 and
            // its index changes from 2 to 1.
            AnimationScene::Index(*item) = static_cast<int>(out);
            items[out++] = items[i];
        }
        items.resize(out);
    }
    template <class F>
    void Step(F&& step) {
        Compact();
        // Fixed before the loop, so items added by a step wait for the next pass. Access by index
        // stays valid if they make the vector grow.
        const size_t count = items.size();
        for (size_t i = 0; i < count; ++i)
            if (T* item = items[i].get()) step(*item);
    }
    void Clear() {
        // The indices are reset as well; otherwise Add would take these components for listed ones
        // and ignore them.
        for (Ref<T>& r : items)
            if (T* item = r.get()) AnimationScene::Index(*item) = -1;
        items.clear();
        holes = false;
    }
};

struct State {
    List<Animator> animators;
    List<Animation> animations;
};

// Never destroyed: components torn down at exit still unregister.
State& S() {
    static State* state = new State;
    return *state;
}

class AnimationSystem final : public EngineSystem {
  public:
    void OnAnimate(float dt) override { AnimationScene::Step(dt); }
    void OnReset() override {
        // A reset empties the lists but not the system's registration, so later components are
        // stepped without adding it again.
        S().animators.Clear();
        S().animations.Clear();
    }
};

void EnsureSystem() {
    static bool added = false;
    if (added) return;
    added = true;
    AddSystem(std::make_shared<AnimationSystem>(), 0);
}

}  // namespace

void AnimationScene::Add(Animator& animator) {
    EnsureSystem();
    S().animators.Add(animator);
}
void AnimationScene::Remove(Animator& animator) {
    S().animators.Remove(animator);
}
void AnimationScene::Add(Animation& animation) {
    EnsureSystem();
    S().animations.Add(animation);
}
void AnimationScene::Remove(Animation& animation) {
    S().animations.Remove(animation);
}

// The two Index overloads let the one List template reach either component's stored index.
int& AnimationScene::Index(Animator& animator) {
    return animator.sceneIndex_;
}
int& AnimationScene::Index(Animation& animation) {
    return animation.sceneIndex_;
}

void AnimationScene::Step(float deltaTime) {
    S().animators.Step([deltaTime](Animator& a) { a.StepFrame(deltaTime); });
    S().animations.Step([deltaTime](Animation& a) { a.StepFrame(deltaTime); });
}

}  // namespace engine::detail
