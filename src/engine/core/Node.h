// The tree that a content file (.vx) parses to, and the rules that fill C++ values from it.
// The notation is described in docs/content.md.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace vexa {

struct Node {
    enum class Kind : std::uint8_t {
        Word,       // 12, -0.5, true, #ffcc00, ui/panel, $gold
        Text,       // "in quotes"
        Reference,  // @Path/To/Object
        List,       // 1 2 3, or [a, b]
        Block,      // { key = value; Child { } }
        Removal,    // -Name; gone once inheritance is applied
    };

    Kind kind = Kind::Block;
    bool assigned = false;  // Written `key = value` rather than `key { }`.
    int line = 0;
    std::string_view file;  // Interned: lives as long as the program.
    std::string key;        // Empty for list elements.
    std::string text;       // A scalar's text, or the base that a block extends.
    std::vector<Node> children;

    bool isScalar() const { return kind == Kind::Word || kind == Kind::Text; }
    const Node* find(std::string_view childKey) const;
    const Node& at(std::string_view childKey) const;
    /// Throws a ContentError with this node's file, line and key.
    [[noreturn]] void fail(std::string_view reason) const;

    template <class T>
    T as() const;
    template <class T>
    T get(std::string_view childKey, T fallback) const {
        const Node* child = find(childKey);
        return child ? child->as<T>() : std::move(fallback);
    }
};

/// Parses a file's text into one block of its entries, with inheritance and parameters not yet applied.
Node parseNodes(std::string_view text, std::string_view fileName);

void readNode(const Node& node, bool& value);
void readNode(const Node& node, int& value);
void readNode(const Node& node, std::int64_t& value);
void readNode(const Node& node, float& value);
void readNode(const Node& node, std::string& value);
/// A single number fills every component of a vector.
void readNode(const Node& node, Vec2& value);
void readNode(const Node& node, Vec3& value);
void readNode(const Node& node, Vec4& value);
/// Euler angles.
void readNode(const Node& node, Quat& value);
/// #rrggbb or #rrggbbaa, optionally followed by an alpha: `$gold 0.5`.
void readNode(const Node& node, Color& value);

template <class T>
inline constexpr bool isNameMap = false;
template <class T, class Compare>
inline constexpr bool isNameMap<std::map<std::string, T, Compare>> = true;

/// Fills the field of `record` that `entry` names; false if there is none.
template <Described T>
bool readField(const Node& entry, T& record);

/// Reads enumerations by name, vectors, optionals, maps by key, described records (an unknown key is an error),
/// and any type with a `static T fromNode(const Node&)`.
template <class T>
void readNode(const Node& node, T& value) {
    if constexpr (requires { T::fromNode(node); }) {
        value = T::fromNode(node);
    } else if constexpr (NamedEnum<T>) {
        const auto found = enumFromName<T>(node.text);
        if (!found) node.fail("unknown value '" + node.text + "'");
        value = *found;
    } else if constexpr (isOptional<T>) {
        value = node.as<typename T::value_type>();
    } else if constexpr (isVector<T>) {
        value.clear();
        if (node.kind != Node::Kind::List) return value.push_back(node.as<typename T::value_type>());
        for (const Node& element : node.children) value.push_back(element.as<typename T::value_type>());
    } else if constexpr (isNameMap<T>) {
        if (node.kind != Node::Kind::Block) node.fail("expected { ... }");
        for (const Node& entry : node.children) readNode(entry, value[entry.key]);
    } else {
        static_assert(Described<T>, "Give the type VEXA_FIELDS, VEXA_ENUM_NAMES or a static fromNode");
        if (node.kind != Node::Kind::Block) node.fail("expected { ... }");
        for (const Node& entry : node.children) {
            if (!readField(entry, value)) entry.fail("unknown field");
        }
    }
}

template <Described T>
bool readField(const Node& entry, T& record) {
    bool known = false;
    forEachField<T>([&](const auto& field) {
        if (field.name != entry.key) return;
        readNode(entry, record.*field.member);
        known = true;
    });
    return known;
}

template <class T>
T Node::as() const {
    T value{};
    readNode(*this, value);
    return value;
}

}  // namespace vexa
