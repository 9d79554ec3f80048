// A parsed JSON value, with the lenient conversions that the tables rely on. It keeps the JSON library out of headers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct JsonValue {
    enum class Kind { Null, Scalar, Array, Object };

    Kind kind = Kind::Null;
    /// Its key in the enclosing object.
    std::string key;
    /// A text's contents, a number as it was written, or "true" or "false".
    std::string text;
    std::vector<JsonValue> children;

    /// Throws an Error with the line and the reason.
    static JsonValue parse(std::string_view json);

    /// These throw for an array or an object. A text that is no number gives 0.
    const std::string& asText() const;
    float asFloat() const;
    /// Rounds to the nearest integer, halves to the even one.
    int asInt() const;
};

}  // namespace vexa
