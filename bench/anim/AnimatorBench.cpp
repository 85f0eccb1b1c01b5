// 1,000 animators stepping at 60 updates per second: two layers, 20 animated bones per clip, events,
// cross-fading transitions driven by a parameter. Measured twice: the bare runtimes, and Animator
// components on game objects (binding, writing the pose into transforms, sending the events to a
// component handler), as the frame's animation pass runs them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/anim/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorRuntime.h"
#include "engine/anim/detail/AnimationScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

namespace engine {

// Receives the clips' footstep events, as a character's relay component would.
class FootstepSink : public Behaviour {
    ENGINE_CLASS(FootstepSink, Behaviour)

  public:
    int steps = 0;
    void OnFootstep() { ++steps; }
};

// The handler's name is the same string that MakeClip puts in functionName, so the two must change
// together.
ENGINE_REGISTER(FootstepSink, "Bench.FootstepSink") {
    r.Handler("OnFootstep", &FootstepSink::OnFootstep);
}

namespace {

// Builds a looping clip with 20 bone tracks, four events and one parameter curve. The track paths,
// "Root/Bone0" to "Root/Bone19", match the objects that BM_AnimatorComponents creates, so a
// renamed bone has to be renamed there and in the layer mask too.
std::shared_ptr<AnimationClip> MakeClip(const char* name, float length, float amplitude) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    for (int b = 0; b < 20; ++b) {
        TransformTrack t;
        t.path = "Root/Bone" + std::to_string(b);
        t.hasPosition = true;
        t.rotationMode = RotationCurves::Euler;
        for (int axis = 0; axis < 3; ++axis) {
            // The end value grows with the axis index: an amplitude of 0.1 gives 0, 0.1 and 0.2
            // for x, y and z.
            t.position[axis] =
                AnimationCurve::EaseInOut(0.0f, 0.0f, length, amplitude * static_cast<float>(axis));
            AnimationCurve r;
            // Nine keys alternate between 0 and ten times the amplitude. For the idle clip (length
            // 2, amplitude 0.1) they lie 0.25 apart and switch between 0 and 1. The first and last
            // keys are both 0, so the loop joins without a jump.
            for (int k = 0; k <= 8; ++k)
                r.AddKey(length * static_cast<float>(k) / 8.0f, amplitude * (k % 2) * 10.0f);
            t.rotation[axis] = r;
        }
        clip->tracks.push_back(std::move(t));
    }
    // Events fall at 0, 1/4, 1/2 and 3/4 of the length, none at the very end. The run clip, 0.8
    // long, has them at 0, 0.2, 0.4 and 0.6.
    for (int e = 0; e < 4; ++e) {
        AnimationEvent ev;
        ev.time = length * static_cast<float>(e) / 4.0f;
        ev.functionName = "OnFootstep";
        clip->events.push_back(ev);
    }
    // Shares its name with the "Weight" parameter that MakeController declares.
    clip->parameterCurves.push_back({"Weight", AnimationCurve::Linear(0.0f, 0.0f, length, 1.0f)});
    return clip;
}

std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorParameter moving;
    moving.name = "Moving";
    moving.type = AnimatorParameterType::Bool;
    AnimatorParameter weight;
    weight.name = "Weight";
    c->parameters = {moving, weight};
    AnimatorLayer base;
    base.name = "Base";
    AnimatorState idle;
    idle.name = "Idle";
    idle.clip = MakeClip("idle", 2.0f, 0.1f);
    AnimatorState run;
    run.name = "Run";
    run.clip = MakeClip("run", 0.8f, 0.3f);
    AnimatorTransition toRun;
    // toState is an index into the layer's states, so 1 means run and 0 means idle only while the
    // list below stays in the order {idle, run}.
    toRun.toState = 1;
    toRun.conditions = {{"Moving", AnimatorConditionMode::If, 0.0f}};
    AnimatorTransition toIdle;
    toIdle.toState = 0;
    toIdle.conditions = {{"Moving", AnimatorConditionMode::IfNot, 0.0f}};
    // The lists take copies, so a transition must be complete before it goes into a state, and a
    // state before it goes into a layer. Later edits to these locals would not reach the
    // controller.
    idle.transitions = {toRun};
    run.transitions = {toIdle};
    base.states = {idle, run};
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.defaultWeight = 0.5f;
    // Names the first 10 of the 20 animated bones, spelled exactly as the track paths are.
    for (int b = 0; b < 10; ++b)
        upper.mask.push_back("Root/Bone" + std::to_string(b));
    AnimatorState aim;
    aim.name = "Aim";
    aim.clip = MakeClip("aim", 1.0f, 0.2f);
    upper.states = {aim};
    c->layers = {base, upper};
    // Comes last, once the parameters and both layers are in place.
    c->Finalize();
    return c;
}

// One iteration updates all 1,000 runtimes once, and they share a single controller. Dividing the
// time by the item count therefore gives the cost of one animator for one step.
void BM_AnimatorRuntimes(benchmark::State& state) {
    const auto controller = MakeController();
    std::vector<AnimatorRuntime> runtimes;
    runtimes.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        runtimes.emplace_back(controller);
    long frame = 0;
    // Warm up so event and notification buffers have their working size.
    for (auto& rt : runtimes)
        rt.Update(1.0f / 60.0f);
    // Read after the setup and the warm-up, so building clips and growing buffers stay out of the
    // reported figure.
    const long before = gAllocations.load();
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < runtimes.size(); ++i) {
            AnimatorRuntime& rt = runtimes[i];
            // Every animator changes gait about once a second, at different times.
            if ((frame + static_cast<long>(i)) % 60 == 0) rt.SetBool("Moving", !rt.GetBool("Moving"));
            rt.Update(1.0f / 60.0f);
            benchmark::DoNotOptimize(rt.pose().data());
        }
    }
    // kAvgIterations divides the total by the number of iterations, so 0 means that no step went
    // through the counted operator new.
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AnimatorRuntimes)->Unit(benchmark::kMillisecond);

// Drives the same controller through components. The animators are given the raw pointer from
// controller.get(), and the local handle stays in scope until after the final reset.
void BM_AnimatorComponents(benchmark::State& state) {
    const auto controller = RuntimeAnimatorController::Create(MakeController());
    std::vector<Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("Npc");
        // Builds Npc, then Root, then Bone0 to Bone19. Seen from the object that holds the
        // Animator, these are the paths the clips use.
        Transform* root = GameObject::Create("Root")->transform();
        root->SetParent(go->transform(), false);
        for (int b = 0; b < 20; ++b)
            GameObject::Create("Bone" + std::to_string(b))->transform()->SetParent(root, false);
        go->AddComponent<FootstepSink>();
        Animator* a = go->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller.get());
        animators.push_back(a);
    }
    constexpr float kDt = 1.0f / 60.0f;
    // One step outside the timed loop and before the count is read, so that first-step work is
    // left out of both figures.
    detail::AnimationScene::Step(kDt);
    long frame = 0;
    const long before = gAllocations.load();
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < animators.size(); ++i) {
            // Adding the index spreads the changes out. On frame 1 the animators 59, 119 and so on
            // up to 959 flip, so 16 or 17 of the 1,000 change in a frame instead of all at once.
            if ((frame + static_cast<long>(i)) % 60 == 0)
                animators[i]->SetBool("Moving", !animators[i]->GetBool("Moving"));
        }
        detail::AnimationScene::Step(kDt);
    }
    state.counters["allocations_per_step"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * 1000);
    // Google Benchmark may call this function several times while it settles on an iteration
    // count, so each call clears up the engine state it filled.
    ResetEngineForTests();
}
BENCHMARK(BM_AnimatorComponents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
