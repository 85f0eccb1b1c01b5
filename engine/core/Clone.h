#pragma once
// Internal: copying an object hierarchy with its registered fields. References into the copied hierarchy
// are pointed at the copies; references outside it are kept.

namespace engine {
class GameObject;
class Transform;
namespace detail {
// Copies `src` and its children under `parent` (or at the root of `sceneHandle`). Runs nothing.
GameObject* CloneObject(GameObject* src, Transform* parent, int sceneHandle, bool isTemplate, bool cloneSuffix);
}  // namespace detail
}  // namespace engine
