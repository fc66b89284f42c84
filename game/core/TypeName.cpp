/*
 * Demangles a runtime type name through the C++ ABI and trims it to the bare class name.
 */
#include "game/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    // Template arguments go first: in a::B<c::D> the last "::" lies inside them, and cutting there
    // would leave "D>".
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}
