/*
 * Keeps named integers and strings in memory, read from a JSON object on construction and written
 * back only by `save`. The setters and deleters raise `changed_` when something really differs,
 * and `save` does nothing without it. With an empty file name nothing is loaded or written, and
 * `save` still succeeds. A damaged file is renamed before anything can be saved over it.
 */
#include "engine/core/Preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace vexa {
namespace {

bool isStoredValue(const nlohmann::json& value) {
    // The comparison catches narrowing: 3000000000 would become -1294967296, which is not equal,
    // so the file counts as damaged.
    return value.is_string() || (value.is_number_integer() && value == value.get<int>());
}

void setAside(const std::string& file) {
    std::string aside = file + ".damaged";
    // Tries .damaged, then .damaged2 and so on, so that earlier copies survive.
    for (int copy = 2; std::filesystem::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file, copy);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) throw FatalError(fmt::format("{} is damaged and cannot be set aside: {}", file, error.message()));
    log::error("{} is damaged; it was set aside as {}", file, aside);
}

}  // namespace

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    if (!file_.empty() && std::filesystem::exists(file_)) load();
}

void Preferences::load() {
    // With exceptions off, bad JSON gives a discarded value, which is no object. An unreadable
    // file parses as empty text and ends the same way.
    const auto stored = nlohmann::json::parse(readFile(file_).value_or(""), nullptr, false);
    // All values are checked before one is stored, so a damaged file never loads by half.
    if (!stored.is_object() || !std::all_of(stored.begin(), stored.end(), isStoredValue)) return setAside(file_);
    for (const auto& [key, value] : stored.items()) {
        values_[key] = value.is_string() ? Value(value.get<std::string>()) : Value(value.get<int>());
    }
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.contains(key);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    // A value of the other type gives the fallback; "5" stored as a string is not converted.
    const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value ? *value : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Preferences::set(std::string_view key, Value value) {
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new entry starts as a default Value, which may happen to equal `value`, so `added` must
    // count as a change by itself.
    changed_ |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::deleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::deleteAll() {
    // Must come before the clear, which would hide that there was anything to delete.
    changed_ |= !values_.empty();
    values_.clear();
}

bool Preferences::save() {
    if (!changed_ || file_.empty()) return true;
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &key = key](const auto& held) { stored[key] = held; }, value);
    try {
        // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw.
        writeFile(file_, stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const Error& error) {
        log::error("{}", error.what());
        return false;
    }
    // Reached only after a successful write, so a failed save is tried again at the next call.
    changed_ = false;
    return true;
}

}  // namespace vexa
