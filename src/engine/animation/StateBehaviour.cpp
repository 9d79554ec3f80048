/*
 * Keeps the table through which content names become state behaviours.
 */
#include "engine/animation/StateBehaviour.h"

namespace vexa {

namespace {

// Built on first use, since addType runs during the static initialization of other source files,
// whose order is not fixed.
std::map<std::string_view, StateBehaviour::Factory>& factories() {
    static std::map<std::string_view, StateBehaviour::Factory> all;
    return all;
}

}  // namespace

bool StateBehaviour::addType(std::string_view name, Factory factory) {
    return factories().emplace(name, factory).second;
}

std::unique_ptr<StateBehaviour> StateBehaviour::make(std::string_view name, const Node& fields) {
    const auto found = factories().find(name);
    if (found == factories().end()) fields.fail("unknown state behaviour");
    return found->second(fields);
}

}  // namespace vexa
