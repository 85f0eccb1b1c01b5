#pragma once
// The 32 object layers and masks over them. Layer names come from content/project.json.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    uint32_t value = 0;

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1u << layer)) != 0; }
    constexpr friend bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }

    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? (1u << layer) : 0u}; }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Unknown names are left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Sets a layer's name (project content at start-up; tests).
    static void SetLayerName(int layer, std::string name);
};

// Tags: names from content/project.json; "Untagged" always exists.
namespace Tags {
bool IsDefined(std::string_view tag);
void Define(std::string tag);
}  // namespace Tags

}  // namespace engine
