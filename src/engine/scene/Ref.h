// Safe references. A `Ref` to an object or component reads as empty once its target is destroyed, and using an
// empty one throws instead of crashing. Keep a Ref in fields and in anything that outlives the call; raw pointers
// and references stay valid until the end of the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace vexa {

struct Node;
class Entity;

struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

namespace detail {
struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};
extern std::vector<EntitySlot> entitySlots;  // Slot 0 stays empty.
[[noreturn]] void throwEmptyRef(const char* where);
}  // namespace detail

/// What a Ref can point to: an object or a component.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle handle() const { return handle_; }
    bool destroyed() const { return detail::entitySlots[handle_.index].generation != handle_.generation; }

private:
    friend class GameObject;

    /// Empties every Ref to this entity.
    void retire();

    Handle handle_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
    Ref(T& target) : handle_(target.handle()) {}

    T* get() const { return static_cast<T*>(entity()); }
    operator T*() const { return get(); }
    explicit operator bool() const { return entity() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = get();
        if (!target) detail::throwEmptyRef(typeid(Ref).name());
        return target;
    }

    Entity* entity() const {
        const detail::EntitySlot& slot = detail::entitySlots[handle_.index];
        return slot.generation == handle_.generation ? slot.entity : nullptr;
    }

    /// `@Path` in a scene, or a template's path. Defined in ComponentType.h.
    static Ref fromNode(const Node& node);

private:
    Handle handle_;
};

template <class T>
inline constexpr bool isRef = false;
template <class T>
inline constexpr bool isRef<Ref<T>> = true;

}  // namespace vexa
