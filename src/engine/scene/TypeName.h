// Class names for error messages.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace vexa {

/// From what `std::type_info::name` gives.
inline std::string readableTypeName(const char* mangled) {
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
    std::string name = readable ? readable : mangled;
    std::free(readable);
    return name;
}

}  // namespace vexa
