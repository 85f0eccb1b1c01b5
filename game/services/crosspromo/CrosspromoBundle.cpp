/*
 * Reads a promoted app from JSON, either from raw text through Parse or from an already parsed
 * value through FromJson. Parse handles blank and null text itself and leaves the member checks to
 * FromJson, which the links file's reader also calls for each of its entries.
 */
#include "game/services/crosspromo/CrosspromoBundle.h"

#include <algorithm>
#include <cctype>

std::optional<CrosspromoBundle> CrosspromoBundle::FromJson(const engine::JsonValue& value,
                                                           std::string& error) {
    if (!value.isObject()) {
        error =
            value.Error(std::string("expected an object, found ") + engine::JsonValue::KindName(value.kind()))
                .ToString();
        return std::nullopt;
    }
    CrosspromoBundle bundle;
    auto id = engine::GetString(value, "ID", "");
    auto link = engine::GetString(value, "AppLink", "");
    // When both members have the wrong type, only the error for ID is reported.
    if (!id || !link) {
        error = (!id ? id.error() : link.error()).ToString();
        return std::nullopt;
    }
    bundle.ID = std::move(id).value();
    bundle.AppLink = std::move(link).value();

    const engine::JsonValue images = value["ImageLinks"];
    if (!images.isMissing() && !images.isNull()) {
        if (!images.isArray()) {
            error = images
                        .Error(std::string("expected an array, found ") +
                               engine::JsonValue::KindName(images.kind()))
                        .ToString();
            return std::nullopt;
        }
        bundle.ImageLinks.reserve(images.size());
        for (size_t i = 0; i < images.size(); ++i) {
            auto text = images[i].AsString();
            // One entry that is not text rejects the whole bundle: ["a", 5] fails at index 1 and
            // the "a" already read is discarded.
            if (!text) {
                error = text.error().ToString();
                return std::nullopt;
            }
            bundle.ImageLinks.push_back(std::move(text).value());
        }
    }
    return bundle;
}

std::optional<CrosspromoBundle> CrosspromoBundle::Parse(std::string_view text, std::string& error) {
    // Cleared first because callers tell "no bundle" from "bad bundle" by whether this is empty.
    error.clear();
    // all_of is true for an empty range, so "" and " \n" both end here. The unsigned char
    // parameter is needed because isspace is undefined for negative char values.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        return std::nullopt;
    auto doc = engine::JsonDocument::Parse(text);
    if (!doc) {
        error = doc.error().ToString();
        return std::nullopt;
    }
    const engine::JsonValue root = doc->root();
    if (root.isNull()) return std::nullopt;
    return FromJson(root, error);
}
