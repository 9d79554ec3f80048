/*
 * Joins the cells in the order in which they were added and writes them as one line to standard
 * output.
 */
#include "commands/Row.h"

#include <cstdio>

namespace vexa::bench {

void Row::print(Format format) const {
    std::string line;
    for (const auto& [name, value, isText] : cells_) {
        if (format == Format::Plain) {
            line += fmt::format("{}{} {}", line.empty() ? "" : "  ", name, value);
        } else {
            // Argument 2 is a quotation mark or nothing and goes on both sides of the value, so
            // numbers stay bare.
            line += fmt::format("{0}\"{1}\": {2}{3}{2}", line.empty() ? "" : ", ", name, isText ? "\"" : "", value);
        }
    }
    std::puts((format == Format::Json ? "{" + line + "}" : line).c_str());
    // Shows each row at once even when the output goes to a pipe.
    std::fflush(stdout);
}

}  // namespace vexa::bench
