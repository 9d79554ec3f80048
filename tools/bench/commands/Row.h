// One line of a benchmark's output: named values, printed for people or as a JSON object.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vexa::bench {

enum class Format { Plain, Json };

class Row {
public:
    /// Texts are names and need no escaping.
    template <class T>
    Row& add(std::string_view name, const T& value) {
        const bool isText = !std::is_arithmetic_v<T>;
        if constexpr (std::is_floating_point_v<T>) {
            cells_.push_back({name, fmt::format("{:.3f}", value), isText});
        } else {
            cells_.push_back({name, fmt::format("{}", value), isText});
        }
        return *this;
    }
    void print(Format format) const;

private:
    struct Cell {
        std::string_view name;
        std::string value;
        bool isText;
    };
    std::vector<Cell> cells_;
};

}  // namespace vexa::bench
