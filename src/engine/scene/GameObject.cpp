/*
 * Keeps a tree of objects consistent while game callbacks change it. Activity flows downward:
 * `setActive`, `setParent` and `destroy` go through `refreshActive`, which flips the flags of the
 * subtree before a component step runs. World places are lazy: a change of the local place only
 * marks the subtree as moved, and the next read recomputes it. Destruction empties the handles but
 * leaves the memory to the world's graveyard, so pointers held further up the call stack stay
 * usable. A root's `parent_` is its scene's holder, which `parent()` hides, so code that edits
 * sibling lists uses `parent_`.
 */
#include "engine/scene/GameObject.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TypeName.h"
#include "engine/scene/World.h"

namespace vexa {
namespace {

// A zero divisor gives 0 on that axis instead of infinity: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
// Children of a flattened parent thus keep finite local values.
Vec3 divideOrZero(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] != 0 ? value[i] / by[i] : 0;
    return value;
}

}  // namespace

GameObject::~GameObject() {
    for (GameObject* child : children_) delete child;
}

void GameObject::setLayer(int layer) {
    if (std::exchange(layer_, layer) == layer) return;
    for (Component* watcher : moveWatchers_) watcher->onMoved();
}

void GameObject::setLayerRecursively(int layer) {
    setLayer(layer);
    for (GameObject* child : children_) child->setLayerRecursively(layer);
}

void GameObject::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActive();
}

// The whole subtree changes state first and the steps run afterwards, so a step sees a consistent scene and may
// change it again.
void GameObject::refreshActive() {
    std::vector<Component*> affected;
    propagateActive(affected);
    for (Component* component : affected) {
        // Tested again here because an `onCreate` earlier in this loop may have switched the
        // object off. `created_` is set before the call, so a nested refresh cannot create the
        // component twice.
        if (!component->object().active_) {
            component->stopAllSequences();
        } else if (!std::exchange(component->created_, true)) {
            guarded([&] { component->onCreate(); });
        }
    }
    for (Component* component : affected) component->refresh();
}

void GameObject::propagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    // An unchanged object ends the descent: its children depend on its state and their own flags,
    // and a change to those flags brings its own refresh.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* child : children_) child->propagateActive(affected);
}

void GameObject::destroy() {
    // `dying_` makes `propagateActive` count the object as inactive, and a second `destroy` from a
    // handler returns here.
    if (destroyed() || std::exchange(dying_, true)) return;
    refreshActive();
    for (Component* component : getAllInChildren<Component>()) {
        component->refresh();  // An enclosing deactivation may not have reached it yet.
        // Clearing `created_` first gives each component at most one `onDestroy`, and those never
        // created get none.
        if (std::exchange(component->created_, false)) guarded([&] { component->onDestroy(); });
    }
    detach();
    retireTree();
    world().graveyard_.emplace_back(this);
}

void GameObject::retireTree() {
    retire();
    for (const auto& component : components_) {
        component->stopAllSequences();
        component->cancelAllInvokes();
        component->retire();
    }
    for (GameObject* child : children_) child->retireTree();
}

void GameObject::destroyChildren() {
    // Each `destroy` removes the child from `children_`, so the loop walks a copy.
    for (GameObject* child : std::vector(children_)) child->destroy();
}

// An object's components are numbered before those of its children. The raised counter makes a
// `RunningList` read the orders again and sort before its next outermost visit.
void GameObject::renewOrder() {
    ++detail::orderRenewals;
    for (const auto& component : components_) component->order_ = ++world().lastOrder_;
    for (GameObject* child : children_) child->renewOrder();
}

GameObject& GameObject::root() {
    return parent() ? parent()->root() : *this;
}

GameObject& GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) throw Error(fmt::format("'{}' has no child {}", path(), index));
    return *children_[index];
}

void GameObject::attach(GameObject& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
    markMoved();
}

void GameObject::detach() {
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlace) {
    if (destroyed()) return;
    if (parent && parent->isInside(*this)) throw Error(fmt::format("'{}' cannot become its own descendant", path()));
    // A copy, since the cached world place is recomputed once the object hangs under its new
    // parent.
    const Transform before = transform();
    // Null means the holder of the scene the object is in now, which must be looked up before
    // `detach` clears `parent_`.
    GameObject& target = parent ? *parent : *root().parent_;
    detach();
    attach(target);
    if (keepWorldPlace) {
        setPosition(before.position);
        setRotation(before.rotation);
        setLocalScale(divideOrZero(before.scale, target.scale()));
    }
    refreshActive();
}

int GameObject::siblingIndex() const {
    return parent_ ? int(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void GameObject::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so the size is the last valid position: among four
    // siblings, itself included, index 9 clamps to 3.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

bool GameObject::isInside(const GameObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

std::string GameObject::path() const {
    return parent() ? parent()->path() + "/" + name : name;
}

GameObject* GameObject::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (GameObject* child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        // A match whose own subtree lacks the rest of the path does not end the search; a later
        // sibling of the same name is tried.
        if (GameObject* found = slash == path.npos ? child : child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* GameObject::findDescendant(std::string_view wanted) const {
    std::vector<GameObject*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const GameObject& candidate = *queue[i];
        if (candidate.name == wanted) return queue[i];
        queue.insert(queue.end(), candidate.children_.begin(), candidate.children_.end());
    }
    return nullptr;
}

GameObject& GameObject::childAt(std::string_view childPath) const {
    GameObject* found = find(childPath);
    if (!found) throw Error(fmt::format("'{}' has no child '{}'", path(), childPath));
    return *found;
}

Component& GameObject::attachComponent(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.object_ = this;
    component.type_ = &type;
    return component;
}

Component& GameObject::addComponent(const std::type_info& id) {
    const ComponentType* type = ComponentType::find(id);
    if (!type) throw Error(fmt::format("{} lacks VEXA_COMPONENT", readableTypeName(id.name())));
    Component& component = attachComponent(*type);
    if (active_) {
        component.created_ = true;
        guarded([&] { component.onCreate(); });
        component.refresh();
    }
    return component;
}

void GameObject::throwMissing(const std::type_info& type) const {
    throw Error(fmt::format("'{}' has no {}", path(), readableTypeName(type.name())));
}

// A moved object's descendants are all marked too, so marking can stop at the first one that already is.
void GameObject::markMoved() {
    // Watchers hear of the first move only, until a read of the world place clears the mark.
    if (std::exchange(moved_, true)) return;
    for (GameObject* child : children_) child->markMoved();
    for (Component* watcher : moveWatchers_) watcher->onMoved();
}

void GameObject::placeInWorld() const {
    moved_ = false;
    // Reading the parent's place clears its mark too, which keeps the rule `markMoved` relies on:
    // an unmarked object has no marked `parent()`.
    world_ = parent() ? parent()->transform() * local_ : local_;
}

void GameObject::setLocalPosition(Vec3 position) {
    if (std::exchange(local_.position, position) != position) markMoved();
}

void GameObject::setLocalRotation(Quat rotation) {
    if (std::exchange(local_.rotation, rotation) != rotation) markMoved();
}

void GameObject::setLocalScale(Vec3 scale) {
    if (std::exchange(local_.scale, scale) != scale) markMoved();
}

void GameObject::setPosition(Vec3 position) {
    setLocalPosition(parent() ? parent()->toLocal(position) : position);
}

void GameObject::setRotation(Quat rotation) {
    setLocalRotation(glm::normalize(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation));
}

void GameObject::lookAt(Vec3 point) {
    if (point != position()) setRotation(lookRotation(point - position()));
}

Vec3 GameObject::toLocal(Vec3 worldPoint) const {
    const Transform& place = transform();
    // Undoes the place in the order shift, turn, scale. With position 10, scale 2 and no rotation,
    // 16 becomes 3.
    return divideOrZero(glm::conjugate(place.rotation) * (worldPoint - place.position), place.scale);
}

}  // namespace vexa
