/*
 * Reads and writes the text table as JSON. Parse and ToJson both walk the same list of field names
 * and member pointers, so the two directions agree on names.
 */
#include "game/core/localization/LocalizationData.h"

#include <array>

#include "engine/io/JsonDocument.h"
#include "engine/io/JsonWriter.h"

namespace {
using Field = std::string TextItem::*;
// A new text field needs a row here, or it is neither read nor written. The size must match the
// number of rows, since a spare slot would hold a null name and a null member pointer. The order
// of rows is the order in the written file.
constexpr std::array<std::pair<const char*, Field>, 10> kFields{{
    {"Name", &TextItem::Name},
    {"EnText", &TextItem::EnText},
    {"RuText", &TextItem::RuText},
    {"FrenchText", &TextItem::FrenchText},
    {"GermanText", &TextItem::GermanText},
    {"SpanishText", &TextItem::SpanishText},
    {"ArabText", &TextItem::ArabText},
    {"PortugueseText", &TextItem::PortugueseText},
    {"IndonesiaText", &TextItem::IndonesiaText},
    {"TurkishText", &TextItem::TurkishText},
}};
}  // namespace

// A linear scan, so a duplicate name further down is never reached. The pointer is into the vector
// and lasts only until the list changes.
const TextItem* LocalizationData::GetLocalizationItem(std::string_view itemName) const {
    for (const TextItem& item : LocalizationItems)
        if (item.Name == itemName) return &item;
    return nullptr;
}

bool LocalizationData::Parse(std::string_view text, LocalizationData& out, std::string& error) {
    auto doc = engine::JsonDocument::Parse(text);
    if (!doc) {
        error = doc.error().ToString();
        return false;
    }
    engine::JsonValue items = doc->root()["LocalizationItems"];
    if (!items.isArray()) {
        error = items.Error("expected a list of items").ToString();
        return false;
    }
    // Filled aside and moved to out at the end, so a bad item anywhere leaves out untouched.
    LocalizationData data;
    for (size_t i = 0; i < items.size(); ++i) {
        TextItem item;
        for (const auto& [key, field] : kFields) {
            auto value = engine::GetString(items[i], key);
            if (!value) {
                error = value.error().ToString();
                return false;
            }
            item.*field = *value;
        }
        data.LocalizationItems.push_back(std::move(item));
    }
    out = std::move(data);
    return true;
}

std::string LocalizationData::ToJson() const {
    std::string s = "{\n    \"LocalizationItems\": [";
    for (size_t i = 0; i < LocalizationItems.size(); ++i) {
        // The separator goes before each item but the first, which leaves no trailing comma; the
        // fields below do the same.
        s += i ? ",\n        {" : "\n        {";
        for (size_t f = 0; f < kFields.size(); ++f) {
            s += f ? ",\n            " : "\n            ";
            engine::JsonWriter::AppendQuoted(s, kFields[f].first);
            s += ": ";
            engine::JsonWriter::AppendQuoted(s, LocalizationItems[i].*kFields[f].second);
        }
        s += "\n        }";
    }
    s += LocalizationItems.empty() ? "]\n}\n" : "\n    ]\n}\n";
    return s;
}
