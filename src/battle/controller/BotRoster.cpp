/*
 * Keeps the units in a list that gives their order and in a map that finds them by name, and both
 * are filled together by `add`.
 */
#include "battle/controller/BotRoster.h"

#include <algorithm>

#include "battle/unit/BotInfo.h"
#include "engine/core/Error.h"

namespace vexa {

void BotRoster::add(BotInfo& bot) {
    const std::string& name = bot.unitObject->name;
    // The map goes first, so a duplicate name throws before the list has changed.
    if (!byName_.emplace(name, &bot).second) throw Error("the roster already has a unit named '" + name + "'");
    inOrder_.push_back(&bot);
}

BotInfo* BotRoster::find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void BotRoster::groupBySide() {
    // The map holds pointers to the units, not places in the list, so it needs no update.
    std::ranges::stable_partition(inOrder_, &BotInfo::isPlayer);
}

}  // namespace vexa
