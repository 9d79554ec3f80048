// JSON objects whose members are all texts, as the login's extra information and an order's platform entries are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa {

/// In the order of writing.
using TextDictionary = std::vector<std::pair<std::string, std::string>>;

const std::string* findText(const TextDictionary& dictionary, std::string_view key);
std::string dic2json(const TextDictionary& dictionary);
/// Empty for anything but a JSON object of texts.
std::optional<TextDictionary> json2dic(std::string_view json);

}  // namespace vexa
