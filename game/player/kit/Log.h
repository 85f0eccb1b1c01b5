#pragma once
// The kit's error reporting: every line is logged at error level behind the prefix
// "You have been warned that: ".

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/Debug.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Vellorin::Skelvane {

template <class T>
concept LoggedObject = std::derived_from<T, engine::Object>;
// Anything else with a text form: numbers, enums with a formatter...
template <class T>
concept LoggedValue = !std::is_pointer_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
                      fmt::is_formattable<T>::value;

class Log {
  public:
    // Logs the text form of `toKill`; an absent one (a null pointer) reads "Null", an engine object
    // reads its name.
    static void kill(std::string_view toKill) { Internal_Log(Prefixed(toKill), engine::LogLevel::Error); }
    static void kill(const std::string& toKill) { kill(std::string_view(toKill)); }
    static void kill(const char* toKill) {
        kill(toKill ? std::string_view(toKill) : std::string_view(kNull));
    }
    static void kill(std::nullptr_t) { kill(std::string_view(kNull)); }
    template <LoggedObject T>
    static void kill(const T* toKill) {
        kill(toKill && toKill->IsAlive() ? std::string_view(toKill->name()) : std::string_view(kNull));
    }
    // A reference to an engine object reads "Null" once the object is gone.
    template <LoggedObject T>
    static void kill(const engine::Ref<T>& toKill) {
        kill(toKill.get());
    }
    template <LoggedValue T>
    static void kill(const T& toKill) {
        kill(std::string_view(fmt::format("{}", toKill)));
    }

    // Reports that `behaviour` on `gameObject` misses references set in the content and will not work
    // until they are fixed.
    static void ReferenceError(const engine::Component* behaviour, const engine::GameObject* gameObject);

  private:
    static constexpr std::string_view kNull = "Null";
    static std::string Prefixed(std::string_view text);
    static void Internal_Log(std::string_view message, engine::LogLevel type);
};

}  // namespace Vellorin::Skelvane
