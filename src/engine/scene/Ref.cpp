/*
 * Hands out numbered slots to entities; an entity's handle is live while its generation equals its
 * slot's, and freed slots are reused last in, first out.
 */
#include "engine/scene/Ref.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/scene/TypeName.h"

namespace vexa {
namespace {
std::vector<std::uint32_t> freeSlots;
}

std::vector<detail::EntitySlot> detail::entitySlots(1);

void detail::throwEmptyRef(const char* where) {
    throw Error(fmt::format("an empty {} was used", readableTypeName(where)));
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(std::uint32_t(detail::entitySlots.size()));
        detail::entitySlots.emplace_back();
    }
    handle_.index = freeSlots.back();
    freeSlots.pop_back();
    detail::EntitySlot& slot = detail::entitySlots[handle_.index];
    slot.entity = this;
    handle_.generation = slot.generation;
}

Entity::~Entity() {
    retire();
}

void Entity::retire() {
    // After `destroy`, the destructor comes here again; this stops the slot from being freed
    // twice.
    if (destroyed()) return;
    // If the generation was 4 it becomes 5, so handles holding 4 read as empty even after reuse.
    detail::entitySlots[handle_.index] = {nullptr, handle_.generation + 1};
    freeSlots.push_back(handle_.index);
}

}  // namespace vexa
