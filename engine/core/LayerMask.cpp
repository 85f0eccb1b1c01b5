/*
 * Maps layer names to indices 0 to 31 and back, and keeps the set of defined tags. Both tables are
 * function-local statics filled with built-in names on first use and changed through SetLayerName
 * and Define; the test reset puts the built-in contents back.
 */
#include "engine/core/LayerMask.h"

#include <array>
#include <set>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

std::array<std::string, 32> DefaultLayers() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, 32>& Layers() {
    static std::array<std::string, 32> names = DefaultLayers();
    return names;
}

std::set<std::string, std::less<>>& TagSet() {
    static std::set<std::string, std::less<>> tags{"Untagged"};
    return tags;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first unnamed
    // slot, 3 by default.
    if (name.empty()) return -1;
    auto& l = Layers();
    for (int i = 0; i < 32; ++i)
        if (l[size_t(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Layers()[size_t(layer)] : none;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    // With the default names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) m.value |= 1u << l;
    return m;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Layers()[size_t(layer)] = std::move(name);
}

bool Tags::IsDefined(std::string_view tag) { return TagSet().count(tag) > 0; }
void Tags::Define(std::string tag) { TagSet().insert(std::move(tag)); }

}  // namespace engine

ENGINE_ON_TEST_RESET() {
    engine::Layers() = engine::DefaultLayers();
    engine::TagSet() = {"Untagged"};
}
