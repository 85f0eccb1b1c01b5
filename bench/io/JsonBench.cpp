// Parsing a links file or a remote-configuration reply of typical size, and writing an analytics line.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonWriter.h"

namespace {

// Doubled braces are fmt's escape for single ones, and {0} is the bundle's index at each place.
// Bundle 0 gets the ID "b0" and images named 0a, 0b and 0c.
std::string LinksFile(int bundles) {
    std::string s = R"({"Bundles":[)";
    for (int i = 0; i < bundles; ++i) {
        if (i) s += ',';
        s += fmt::format(
            R"({{"ID":"b{0}","AppLink":"market://details?id=app{0}","ImageLinks":["http://h/{0}a.png",)"
            R"("http://h/{0}b.png","http://h/{0}c.png"]}})",
            i);
    }
    return s + "]}";
}

void BM_JsonParseLinks(benchmark::State& state) {
    const std::string text = LinksFile(int(state.range(0)));
    for (auto _ : state) {
        auto doc = engine::JsonDocument::Parse(text);
        // Reading one field puts the parsed document to use, so the work cannot be optimized away.
        benchmark::DoNotOptimize(engine::GetString(doc->root()["Bundles"][0], "AppLink", ""));
    }
    // Reports bytes per second, so the runs with 4 and 256 bundles can be compared.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonParseLinks)->Arg(4)->Arg(256);

void BM_JsonWriteAnalyticsLine(benchmark::State& state) {
    engine::JsonWriter w;
    for (auto _ : state) {
        // The writer is reused, so without this each line would be added to the one before.
        w.Clear();
        w.BeginObject()
            .Member("time", "2024-05-01T10:00:00.123Z")
            .Member("event", "PlayGameMode")
            .Key("params");
        // This array becomes the value of the "params" key just written. The calls below close the
        // inner object, the array and the outer object, in that order.
        w.BeginArray()
            .BeginObject()
            .Member("name", "GameMode")
            .Member("type", "text")
            .Member("value", "TOILETS");
        w.EndObject().EndArray().EndObject();
        benchmark::DoNotOptimize(w.str().data());
    }
}
BENCHMARK(BM_JsonWriteAnalyticsLine);

}  // namespace
