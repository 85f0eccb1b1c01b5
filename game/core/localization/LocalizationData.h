#pragma once
// The table of every text the game shows, each key with its text in nine languages.

#include <string>
#include <string_view>
#include <vector>

struct TextItem {
    std::string Name;
    std::string EnText;
    std::string RuText;
    std::string FrenchText;
    std::string GermanText;
    std::string SpanishText;
    std::string ArabText;
    std::string PortugueseText;
    std::string IndonesiaText;
    std::string TurkishText;
};

struct LocalizationData {
    std::vector<TextItem> LocalizationItems;

    // The first item with exactly this name, or nullptr.
    const TextItem* GetLocalizationItem(std::string_view itemName) const;

    // Parses the resource's JSON; false and a message naming the JSON path on a bad file.
    static bool Parse(std::string_view text, LocalizationData& out, std::string& error);
    // The resource's JSON, indented, members in the table's order.
    std::string ToJson() const;
};
