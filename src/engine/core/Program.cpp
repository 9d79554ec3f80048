/*
 * Ends a program with its body's own exit code, or with 1 after printing a thrown standard
 * exception to stderr; other thrown types pass on to the caller.
 */
#include "engine/core/Program.h"

#include <fmt/core.h>

#include <exception>

namespace vexa {

int runProgram(std::string_view name, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

int printUsage(std::string_view usage, std::string_view firstArgument) {
    const bool asked = firstArgument == "--help" || firstArgument == "-h";
    fmt::print(asked ? stdout : stderr, "Usage: {}\n", usage);
    return asked ? 0 : 2;
}

}  // namespace vexa
