/*
 * Holds the descriptions of all registered component classes and finds them by C++ type, by name
 * or by a field that may stand on the object itself. Lookups return null for what is unknown.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace vexa {
namespace {

struct Registry {
    std::map<std::type_index, ComponentType> byId;
    std::unordered_map<std::string_view, const ComponentType*> byName, byObjectField;
};

// Built on first call, because registrations run while static variables of separate source files
// are initialised, in no order to rely on.
Registry& registry() {
    static Registry instance;
    return instance;
}

const ComponentType* lookUp(const std::unordered_map<std::string_view, const ComponentType*>& types,
                            std::string_view name) {
    const auto found = types.find(name);
    return found != types.end() ? found->second : nullptr;
}

}  // namespace

const ComponentType::Member* ComponentType::member(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    return found != members.end() ? &*found : nullptr;
}

bool ComponentType::add(ComponentType type) {
    const std::type_index id(*type.id);
    // Elements of a std::map stay where they are, so the other two indexes can keep pointers to
    // them. Registering a type again returns the entry already there.
    const ComponentType& stored = registry().byId.emplace(id, std::move(type)).first->second;
    registry().byName[stored.name] = &stored;
    if (!stored.fieldsOnObject) return true;
    for (const Member& member : stored.members) registry().byObjectField[member.name] = &stored;
    return true;
}

const ComponentType* ComponentType::find(std::string_view name) {
    return lookUp(registry().byName, name);
}

const ComponentType* ComponentType::find(const std::type_info& id) {
    const auto found = registry().byId.find(id);
    return found != registry().byId.end() ? &found->second : nullptr;
}

const ComponentType* ComponentType::owningObjectField(std::string_view memberName) {
    return lookUp(registry().byObjectField, memberName);
}

}  // namespace vexa
