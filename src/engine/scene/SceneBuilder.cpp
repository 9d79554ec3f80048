/*
 * Makes object trees from parsed nodes or by copying existing ones, in two passes. The first
 * creates objects and attaches components; the second fills in the component fields, when the
 * objects that references may name already exist. For nodes, `fields_` queues the entries between
 * the passes as pointers, so the nodes must stay alive until `readFields` is done. For copies, a
 * map from each original to its copy links the passes. `instantiate` activates a copy only after
 * both.
 */
#include "engine/scene/SceneBuilder.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace vexa {
namespace {

/// Where the references being read are seen from. Reading one may load a template, so these nest.
struct Viewpoint {
    explicit Viewpoint(GameObject& topObject) : top(topObject), outer(std::exchange(current, this)) {}
    ~Viewpoint() { current = outer; }

    GameObject& top;  // The scene's holder or the template's root.
    GameObject* object = nullptr;
    Viewpoint* outer;
    static inline Viewpoint* current = nullptr;
};

/// Breadth first, leaving out the subtree that has been searched already.
GameObject* nearestBelow(GameObject& start, const GameObject* searched, std::string_view path) {
    std::vector<GameObject*> queue{&start};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (GameObject* found = queue[i]->find(path)) return found;
        for (GameObject* child : queue[i]->children()) {
            if (child != searched) queue.push_back(child);
        }
    }
    return nullptr;
}

GameObject* follow(std::string_view path, GameObject* from, GameObject& top) {
    if (path == ".") return from;
    if (path.starts_with("./")) return from->find(path.substr(2));
    if (path.starts_with("..")) {
        if (from == &top) return nullptr;
        // Drops one level per call: "../../Door" becomes "../Door" one level up, then "./Door" at
        // two, which the branch above resolves. A lone ".." ends as ".".
        return follow(path.substr(path.starts_with("../..") ? 3 : 1), from->parent() ? from->parent() : &top, top);
    }
    // Widens the circle one ancestor at a time, so a match under a closer ancestor wins. The part
    // just searched is skipped, and the loop ends once `top` has been searched.
    for (const GameObject* searched = nullptr; searched != &top; from = from->parent() ? from->parent() : &top) {
        if (GameObject* found = nearestBelow(*from, searched, path)) return found;
        searched = from;
    }
    // The searches above only match objects below `top`, so its own name is handled here: for a
    // top named Lamp, "Lamp/Bulb" finds its child Bulb.
    if (path == top.name) return &top;
    return path.starts_with(top.name + "/") ? top.find(path.substr(top.name.size() + 1)) : nullptr;
}

}  // namespace

GameObject* detail::resolveReference(const Node& node) {
    if (node.isScalar()) {
        if (node.text == "none") return nullptr;
        if (!resources::hasDocument(node.text)) node.fail(fmt::format("there is no template '{}'", node.text));
        return &world().loadTemplate(node.text);
    }
    const Viewpoint* view = Viewpoint::current;
    if (node.kind != Node::Kind::Reference || !view) node.fail("expected @Object, a template's path or none");
    // A reference without text names its object by the field's key.
    const std::string& path = node.text.empty() ? node.key : node.text;
    GameObject* found = follow(path, view->object, view->top);
    if (!found) node.fail(fmt::format("there is no object '{}' near '{}'", path, view->object->path()));
    return found;
}

void SceneBuilder::buildScene(const Node& scene, GameObject& holder) {
    SceneBuilder builder;
    for (const Node& root : scene.children) {
        if (root.assigned || root.key.starts_with('+')) root.fail("a scene holds only objects");
        builder.addObject(root, holder);
    }
    // After all roots, so that fields of one root can refer to objects under another.
    builder.readFields(holder);
}

GameObject& SceneBuilder::buildTemplate(const Node& block, GameObject& holder) {
    SceneBuilder builder;
    GameObject& root = builder.addObject(block, holder);
    // The template's own root is the limit here, so `@` lookups cannot reach other objects under
    // the holder.
    builder.readFields(root);
    return root;
}

GameObject& SceneBuilder::addObject(const Node& block, GameObject& parent) {
    GameObject& object = *new GameObject;
    // Attached at once, so the parent owns the object if a later entry throws.
    object.attach(parent);
    object.name = block.key;
    object.layer_ = parent.layer_;
    // Read ahead of the other entries, since children copy this layer as they are made, wherever
    // the entry stands in the block.
    if (const Node* layer = block.find("layer")) {
        LayerMask::fromNode(*layer);  // Reports an unknown name at its place in the file.
        object.layer_ = layerIndex(layer->text);
    }
    for (const Node& entry : block.children) addEntry(entry, object);
    return object;
}

void SceneBuilder::addEntry(const Node& entry, GameObject& object) {
    if (entry.assigned) {
        setObjectField(entry, object);
    } else if (entry.key.starts_with('+')) {
        addComponent(entry, object);
    } else {
        addObject(entry, object);
    }
}

void SceneBuilder::addComponent(const Node& block, GameObject& object) {
    const ComponentType* type = ComponentType::find(std::string_view(block.key).substr(1));
    if (!type) block.fail("unknown component");
    Component* component = nullptr;
    for (const auto& existing : object.components_) {
        // Such a type may already be attached through a field written on the object; the block
        // then adds to that component. Other types get a new component for each block.
        if (type->fieldsOnObject && existing->type_ == type) component = existing.get();
    }
    if (!component) component = &object.attachComponent(*type);
    for (const Node& entry : block.children) fields_.push_back({component, &entry});
}

void SceneBuilder::setObjectField(const Node& entry, GameObject& object) {
    if (entry.key == "layer") return;
    if (entry.key == "active") return readNode(entry, object.activeSelf_);
    if (entry.key == "tag") return readNode(entry, object.tag);
    // Written straight to `local_`: a new object starts out marked as moved, so no stale world
    // place is cached.
    if (entry.key == "position") return readNode(entry, object.local_.position);
    if (entry.key == "rotation") return readNode(entry, object.local_.rotation);
    if (entry.key == "scale") return readNode(entry, object.local_.scale);

    const ComponentType* type = ComponentType::owningObjectField(entry.key);
    if (!type) entry.fail("objects have no such field");
    for (const auto& component : object.components_) {
        if (component->type_ == type) return fields_.push_back({component.get(), &entry});
    }
    // The first such field brings its component along; later ones find it in the loop above.
    fields_.push_back({&object.attachComponent(*type), &entry});
}

void SceneBuilder::readFields(GameObject& top) {
    Viewpoint view(top);
    // Reading a field may load a template, but `buildTemplate` uses a builder of its own and so
    // leaves this list alone.
    for (const auto& [component, entry] : fields_) {
        view.object = component->object_;
        const ComponentType& type = component->type();
        // A type's own member wins over the common `enabled`; inherited fields come last.
        if (const ComponentType::Member* member = type.member(entry->key)) {
            member->read(*component, *entry);
        } else if (entry->key == "enabled") {
            readNode(*entry, component->enabled_);
        } else if (!type.readInherited || !type.readInherited(*component, *entry)) {
            entry->fail(fmt::format("{} has no such field", type.name));
        }
    }
}

GameObject& SceneBuilder::clone(const GameObject& original, GameObject* parent) {
    CloneMap map;
    GameObject& copy = copyTree(original, map);
    // Needs the finished map, as a field may refer to an object further on in the tree.
    copyFields(original, map);
    // Attached last, so an original can be copied into its own subtree without the copy copying
    // itself.
    copy.attach(parent ? *parent : *world().scenes_.front());
    return copy;
}

GameObject& SceneBuilder::copyTree(const GameObject& original, CloneMap& map) {
    GameObject& copy = *new GameObject;
    copy.name = original.name;
    copy.tag = original.tag;
    copy.layer_ = original.layer_;
    copy.local_ = original.local_;
    copy.activeSelf_ = original.activeSelf_;
    map[&original] = &copy;
    for (const auto& component : original.components_) map[component.get()] = &copy.attachComponent(component->type());
    for (const GameObject* child : original.children_) copyTree(*child, map).attach(copy);
    return copy;
}

void SceneBuilder::copyFields(const GameObject& original, const CloneMap& map) {
    for (const auto& from : original.components_) {
        auto& to = static_cast<Component&>(*map.at(from.get()));
        to.enabled_ = from->enabled_;
        for (const ComponentType::Member& member : from->type().members) member.copy(*from, to, map);
        if (from->type().copyInherited) from->type().copyInherited(*from, to, map);
    }
    for (const GameObject* child : original.children_) copyFields(*child, map);
}

GameObject& instantiate(const GameObject& original, GameObject* parent) {
    GameObject& copy = SceneBuilder::clone(original, parent);
    SceneBuilder::activate(copy);
    return copy;
}

GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    GameObject& copy = SceneBuilder::clone(original, nullptr);
    copy.setPosition(position);
    copy.setRotation(rotation);
    SceneBuilder::activate(copy);
    return copy;
}

GameObject& instantiateInactive(const GameObject& original, GameObject* parent) {
    GameObject& copy = SceneBuilder::clone(original, parent);
    // The copy has not been active yet, so this runs no step; it only clears the flag, which a
    // later `setActive(true)` sets again.
    copy.setActive(false);
    return copy;
}

}  // namespace vexa
