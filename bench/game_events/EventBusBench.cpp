// The event bus: one send heard by 1,000 receivers, each looking through its entries.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventReceiver.h"

using namespace engine;

namespace {

void BM_SendToReceivers(benchmark::State& state) {
    ResetEngineForTests();
    Engine::Init(EngineOptions{});
    EventInfo died, other;
    died._id = "npc_died";
    other._id = "boost";
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* r = GameObject::Create("Receiver")->AddComponent<EventReceiver>();
        // One entry that does not match and one that does, as a level's receivers typically have.
        r->_actionInfos.resize(2);
        r->_actionInfos[0]._eventInfo = &other;
        r->_actionInfos[1]._eventInfo = &died;
        r->_actionInfos[1]._action.AddListener([&heard](Object*) { ++heard; });
    }
    for (auto _ : state)
        EventManager::SendEvent(&died);
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    ResetEngineForTests();
}
BENCHMARK(BM_SendToReceivers)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
