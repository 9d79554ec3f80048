/*
 * Looks up a node's children and converts nodes to numbers, texts, vectors, rotations and colours.
 * A conversion either fills `value` or ends in `Node::fail`, which throws with the node's place in
 * the file. Compound types go through `as` on simpler ones: a Quat reads a Vec3, whose components
 * are read as floats, so a bad component is reported by its own node.
 */
#include "engine/core/Node.h"

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace vexa {
namespace {

template <class Number>
Number numberOf(const Node& node, std::string_view expected) {
    const auto value = parseNumber<Number>(node.text);
    // The kind is checked as well as the text, because a reference has text too: `@12` is no
    // number.
    if (!node.isScalar() || !value) {
        node.fail(node.isScalar() ? fmt::format("expected {}, not '{}'", expected, node.text)
                                  : fmt::format("expected {}", expected));
    }
    return *value;
}

template <class Vector>
void readVector(const Node& node, Vector& value) {
    if (node.isScalar()) {
        value = Vector(node.as<float>());
        return;
    }
    // The count must match exactly: a Vec3 takes three numbers or the single one handled above.
    if (node.kind != Node::Kind::List || int(node.children.size()) != Vector::length()) {
        node.fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int i = 0; i < Vector::length(); ++i) value[i] = node.children[i].as<float>();
}

}  // namespace

// If a key is repeated, the first child wins.
const Node* Node::find(std::string_view childKey) const {
    for (const Node& child : children) {
        if (child.key == childKey) return &child;
    }
    return nullptr;
}

const Node& Node::at(std::string_view childKey) const {
    const Node* child = find(childKey);
    // Reported at the line of this node, as the absent child has none.
    if (!child) fail(fmt::format("'{}' is missing", childKey));
    return *child;
}

void Node::fail(std::string_view reason) const {
    // Gives "a.vx:12: width: expected a number"; a node without a key, such as a list element,
    // leaves out the "width: ".
    throw ContentError(fmt::format("{}:{}: {}{}{}", file, line, key, key.empty() ? "" : ": ", reason));
}

void readNode(const Node& node, bool& value) {
    if (node.text != "true" && node.text != "false") node.fail("expected true or false");
    value = node.text == "true";
}

void readNode(const Node& node, int& value) {
    value = numberOf<int>(node, "a whole number");
}

void readNode(const Node& node, std::int64_t& value) {
    value = numberOf<std::int64_t>(node, "a whole number");
}

void readNode(const Node& node, float& value) {
    value = numberOf<float>(node, "a number");
}

void readNode(const Node& node, std::string& value) {
    if (!node.isScalar()) node.fail("expected a text");
    value = node.text;
}

void readNode(const Node& node, Vec2& value) {
    readVector(node, value);
}

void readNode(const Node& node, Vec3& value) {
    readVector(node, value);
}

void readNode(const Node& node, Vec4& value) {
    readVector(node, value);
}

void readNode(const Node& node, Quat& value) {
    value = fromEuler(node.as<Vec3>());
}

void readNode(const Node& node, Color& value) {
    // In `#ffcc0080 0.5` the second element replaces the colour's own alpha.
    if (node.kind == Node::Kind::List && node.children.size() == 2) {
        value = node.children[0].as<Color>().withAlpha(node.children[1].as<float>());
        return;
    }
    // A parsed list of any other length has no text, so it fails here too.
    const auto color = Color::parse(node.text);
    if (!color) node.fail("expected a colour such as #ffcc00");
    value = *color;
}

}  // namespace vexa
