/*
 * Implements what a component derives from its owning game object: its name, tag, log path and the
 * switching of its enabled state. A component can exist before it has an object, so several of
 * these check gameObject_ first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

ENGINE_REGISTER(Component, "Component") {}

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

// Needs an attached object, unlike name(), which falls back to an empty string.
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

std::string Component::DebugPath() const {
    std::string path;
    if (gameObject_) {
        // Walks from leaf to root and prepends each name, so Child then Root gives "Root/Child".
        for (Transform* t = gameObject_->transform(); t; t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
        if (gameObject_->isTemplate())
            path = "(template)/" + path;
        else if (gameObject_->scene().IsValid())
            path = gameObject_->scene().name() + "/" + path;
    }
    return path + " (" + GetClass().name() + ")";
}

void Component::SetEnabledSelf(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored even when the object is inactive; only the enable and disable steps are skipped then.
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return;
    if (enabled) {
        detail::EnableComponent(this);
    } else if (live_) {
        detail::DisableComponent(this);
    }
}

}  // namespace engine
