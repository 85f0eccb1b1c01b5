#pragma once
// Internal: turns one object entry of a content file into a game object with its components.

#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"

namespace engine {
class GameObject;
class Transform;

namespace detail {
// Builds `entry` (and its children) under `parent`, or at the root of `sceneHandle`. Runs nothing.
GameObject* BuildObject(const ContentValue& entry, LoadContext& ctx, Transform* parent, int sceneHandle,
                        bool isTemplate);
// Reads a component's or asset's fields from the members of `entry`, skipping `reserved` keys.
void LoadFields(Object& target, const ContentValue& entry, LoadContext& ctx, std::initializer_list<std::string_view> reserved);
}  // namespace detail
}  // namespace engine
