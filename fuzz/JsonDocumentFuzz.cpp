// Feeds arbitrary bytes to the JSON reader used for network replies and walks whatever it accepts with
// every typed getter, as game code walking a reply would.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonWriter.h"

namespace {

void Walk(const engine::JsonValue& v, int depth) {
    (void)v.AsBool();
    (void)v.AsInt();
    (void)v.AsInt64();
    (void)v.AsDouble();
    (void)v.AsFloat();
    if (auto s = v.AsString(); s.ok()) {
        // Any string we read must be writable as valid JSON again.
        engine::JsonWriter w;
        w.String(*s);
        if (!engine::JsonDocument::Parse(w.str()).ok()) __builtin_trap();
    }
    if (depth > 64) return;
    for (size_t i = 0; i < v.size() && i < 64; ++i)
        Walk(v[i], depth + 1);
    for (const auto& key : v.keys()) {
        (void)engine::GetString(v, key, "");
        (void)engine::GetInt(v, key, 0);
        Walk(v[key], depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto doc = engine::JsonDocument::Parse(text);
    if (!doc) return 0;
    Walk(doc->root(), 0);
    // Bytes that are not UTF-8 come back out as valid JSON text.
    engine::JsonWriter w;
    w.String(text);
    if (!engine::JsonDocument::Parse(w.str()).ok()) __builtin_trap();
    return 0;
}
