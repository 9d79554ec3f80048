// What the command-line programs share: how they end on an error, and the --help of those that take no options.
#pragma once

#include <functional>
#include <string_view>

namespace vexa {

/// The exit code of `body`. What it throws is printed after the program's name, and gives 1.
int runProgram(std::string_view name, const std::function<int()>& body);

/// Prints the usage, and gives the exit code: 0 if `firstArgument` asked for it, and 2 otherwise.
int printUsage(std::string_view usage, std::string_view firstArgument);

}  // namespace vexa
