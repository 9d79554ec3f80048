/*
 * Turns ordered pairs of texts into a flat JSON object and back.
 */
#include "net/JsonText.h"

#include <nlohmann/json.hpp>

namespace vexa {

const std::string* findText(const TextDictionary& dictionary, std::string_view key) {
    // Returns the first match; the pointer holds only while the dictionary is unchanged.
    const auto found = std::ranges::find(dictionary, key, &TextDictionary::value_type::first);
    return found != dictionary.end() ? &found->second : nullptr;
}

std::string dic2json(const TextDictionary& dictionary) {
    auto object = nlohmann::ordered_json::object();
    // The last of several equal keys wins.
    for (const auto& [key, value] : dictionary) object[key] = value;
    // Invalid UTF-8 is replaced; by default `dump` would throw.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<TextDictionary> json2dic(std::string_view json) {
    using Json = nlohmann::ordered_json;
    // Drops what lies inside nested values. The nested value itself stays, emptied, and fails the
    // text test below, so {"a":{"b":1}} is refused as a whole.
    const auto keepShallow = [](int depth, Json::parse_event_t, Json&) { return depth <= 1; };
    // With exceptions off, malformed input yields a discarded value, which is no object.
    const auto object = Json::parse(json, keepShallow, false);
    if (!object.is_object()) return std::nullopt;
    TextDictionary dictionary;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string()) return std::nullopt;
        dictionary.emplace_back(key, value.get<std::string>());
    }
    return dictionary;
}

}  // namespace vexa
