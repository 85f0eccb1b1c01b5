/*
 * Names a state by its dynamic type, demangled for log lines, or by the raw mangled name if
 * demangling fails.
 */
#include "game/core/state/State.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

std::string State<void>::ClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler mallocs its result, so free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
