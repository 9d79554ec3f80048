// The player's key-value store of ints and strings. A save writes a new file, syncs it and renames it over the old
// one, so a kill leaves the old or the new contents, never half.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vexa {

class Preferences {
public:
    /// Loads `file`; a damaged one is set aside, not overwritten. With no file the store lives in memory only.
    explicit Preferences(std::string file = {});

    bool hasKey(std::string_view key) const;
    /// The fallback also stands in for a value of the other type.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes only if something changed. A failure is logged, returns false and leaves the old file.
    bool save();

private:
    using Value = std::variant<int, std::string>;
    void set(std::string_view key, Value value);
    void load();

    std::string file_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace vexa
