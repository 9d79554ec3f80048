// The units of one battle under their object names. It iterates in the order of adding, which is also the order in
// which the units act.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vexa {

class BotInfo;

class BotRoster {
public:
    /// Throws if a unit of that name is listed already.
    void add(BotInfo& bot);
    BotInfo* find(std::string_view name) const;
    void clear() { *this = {}; }
    /// Puts the blue side before the red one and keeps the order within each.
    void groupBySide();

    std::size_t size() const { return inOrder_.size(); }
    bool empty() const { return inOrder_.empty(); }
    auto begin() const { return inOrder_.begin(); }
    auto end() const { return inOrder_.end(); }

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::vector<BotInfo*> inOrder_;
    std::unordered_map<std::string, BotInfo*, NameHash, std::equal_to<>> byName_;
};

}  // namespace vexa
