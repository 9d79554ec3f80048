// Makes a component class known to content files. In its source file, inside the namespace:
//
//     VEXA_COMPONENT(Door, hinge, openAngle);
//
// The listed members (and those of a base class's VEXA_FIELDS) can be set by content and are copied by `instantiate`.
// They must be public, and the classes that their Refs point to must be complete here.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/scene/GameObject.h"

namespace vexa {

/// From each entity of an original to its counterpart in the copy.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

struct ComponentType {
    struct Member {
        std::string_view name;
        void (*read)(Component&, const Node&);
        void (*copy)(const Component& from, Component& to, const CloneMap&);
    };

    std::string_view name;
    const std::type_info* id;
    std::unique_ptr<Component> (*make)();
    std::vector<Member> members;
    bool (*readInherited)(Component&, const Node&) = nullptr;
    void (*copyInherited)(const Component& from, Component& to, const CloneMap&) = nullptr;
    bool hasStart, hasFixedUpdate, hasUpdate, hasLateUpdate, watchesMoves;
    /// From `static constexpr bool fieldsOnObject = true`: content may write this type's fields straight on the
    /// object, which then gets the component.
    bool fieldsOnObject;

    const Member* member(std::string_view memberName) const;

    static bool add(ComponentType type);
    static const ComponentType* find(std::string_view name);
    static const ComponentType* find(const std::type_info& id);
    static const ComponentType* owningObjectField(std::string_view memberName);
};

namespace detail {

/// The object that `node` names, seen from the object whose fields are being read; null for `none`.
GameObject* resolveReference(const Node& node);

template <class T>
void remapRefs(T& value, const CloneMap& map) {
    if constexpr (isRef<T>) {
        const auto found = map.find(value.entity());
        if (found != map.end()) value = static_cast<decltype(value.get())>(found->second);
    } else if constexpr (isVector<T> && !std::is_same_v<T, std::vector<bool>>) {
        for (auto& element : value) remapRefs(element, map);
    } else if constexpr (Described<T>) {
        forEachField<T>([&](const auto& field) { remapRefs(value.*field.member, map); });
    }
}

template <class T, auto member>
ComponentType::Member memberOf(std::string_view name) {
    return {name, [](Component& component, const Node& node) { readNode(node, static_cast<T&>(component).*member); },
            [](const Component& from, Component& to, const CloneMap& map) {
                remapRefs(static_cast<T&>(to).*member = static_cast<const T&>(from).*member, map);
            }};
}

template <class T>
bool registerComponent(std::string_view name, std::vector<ComponentType::Member> members) {
    using NotOverridden = void (Component::*)();
    ComponentType type{name, &typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                       std::move(members)};
    type.hasStart = !std::is_same_v<decltype(&T::onStart), NotOverridden>;
    type.hasFixedUpdate = !std::is_same_v<decltype(&T::onFixedUpdate), NotOverridden>;
    type.hasUpdate = !std::is_same_v<decltype(&T::onUpdate), NotOverridden>;
    type.hasLateUpdate = !std::is_same_v<decltype(&T::onLateUpdate), NotOverridden>;
    type.watchesMoves = !std::is_same_v<decltype(&T::onMoved), NotOverridden>;
    type.fieldsOnObject = requires {
        T::fieldsOnObject;
    };
    if constexpr (Described<T>) {
        type.readInherited = [](Component& to, const Node& node) { return readField(node, static_cast<T&>(to)); };
        type.copyInherited = [](const Component& from, Component& to, const CloneMap& map) {
            forEachField<T>([&](const auto& field) {
                remapRefs(static_cast<T&>(to).*field.member = static_cast<const T&>(from).*field.member, map);
            });
        };
    }
    return ComponentType::add(std::move(type));
}

}  // namespace detail

template <class T>
Ref<T> Ref<T>::fromNode(const Node& node) {
    GameObject* target = detail::resolveReference(node);
    if constexpr (std::is_same_v<T, GameObject>) {
        return target;
    } else {
        T* component = target ? target->get<T>() : nullptr;
        if (target && !component) node.fail("'" + target->path() + "' lacks the component that this field needs");
        return component;
    }
}

}  // namespace vexa

#define VEXA_COMPONENT(Type, ...)                         \
    [[maybe_unused]] static const bool registered##Type = \
        ::vexa::detail::registerComponent<Type>(#Type, {VEXA_EACH(VEXA_MEMBER_OF, Type, __VA_ARGS__)})
#define VEXA_MEMBER_OF(Type, member) ::vexa::detail::memberOf<Type, &Type::member>(#member)
