/*
 * Parses the whole links file into a list of bundles, in file order, leaving each entry to
 * CrosspromoBundle::FromJson. Success is told by the returned optional, since error is written
 * only on failure and not cleared here.
 */
#include "game/services/crosspromo/CrosspromoResponseData.h"

#include "engine/io/JsonDocument.h"

std::optional<CrosspromoResponseData> CrosspromoResponseData::Parse(std::string_view text,
                                                                    std::string& error) {
    auto doc = engine::JsonDocument::Parse(text);
    if (!doc) {
        error = doc.error().ToString();
        return std::nullopt;
    }
    const engine::JsonValue root = doc->root();
    if (!root.isObject()) {
        error =
            root.Error(std::string("expected an object, found ") + engine::JsonValue::KindName(root.kind()))
                .ToString();
        return std::nullopt;
    }
    CrosspromoResponseData data;
    const engine::JsonValue bundles = root["Bundles"];
    // A file such as {} is valid and gives an empty list, so the loader still raises its event.
    if (bundles.isMissing() || bundles.isNull()) return data;
    if (!bundles.isArray()) {
        error =
            bundles
                .Error(std::string("expected an array, found ") + engine::JsonValue::KindName(bundles.kind()))
                .ToString();
        return std::nullopt;
    }
    data.Bundles.reserve(bundles.size());
    for (size_t i = 0; i < bundles.size(); ++i) {
        auto bundle = CrosspromoBundle::FromJson(bundles[i], error);
        // One bad entry rejects the whole file, bundles already read included; FromJson has filled
        // error by then.
        if (!bundle) return std::nullopt;
        data.Bundles.push_back(std::move(*bundle));
    }
    return data;
}
