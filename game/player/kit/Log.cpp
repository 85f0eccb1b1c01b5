/*
 * Builds the kit's error lines and passes them to the engine's debug log. ReferenceError composes
 * its text from the class and object names and sends it through kill, which adds the prefix and
 * writes it at error level.
 */
#include "game/player/kit/Log.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Vellorin::Skelvane {

namespace {
// The class's own name without its namespace: "CrouchingInput" for "Vellorin.Skelvane.CrouchingInput".
std::string_view SimpleClassName(const engine::Component& component) {
    std::string_view name = component.GetClass().name();
    // Cutting at the last dot drops nested namespaces as well; a name without a dot is returned
    // whole.
    if (auto dot = name.rfind('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    return name;
}
}  // namespace

std::string Log::Prefixed(std::string_view text) {
    std::string line = "You have been warned that: ";
    line += text;
    return line;
}

void Log::Internal_Log(std::string_view message, engine::LogLevel type) {
    engine::Debug::Write(type, message);
}

void Log::ReferenceError(const engine::Component* behaviour, const engine::GameObject* gameObject) {
    // The liveness check makes a destroyed component read "Null", just like a null pointer.
    const std::string_view className =
        behaviour && behaviour->IsAlive() ? SimpleClassName(*behaviour) : std::string_view(kNull);
    const std::string_view objectName =
        gameObject && gameObject->IsAlive() ? std::string_view(gameObject->name()) : std::string_view(kNull);
    // The formatted string is a temporary that lives until the whole call ends, so the view passed
    // to kill stays valid while it is used.
    kill(std::string_view(fmt::format(
        "{} on \"{}\" has missing references and will not work correctly. Please fix the references.",
        className, objectName)));
}

}  // namespace Vellorin::Skelvane
