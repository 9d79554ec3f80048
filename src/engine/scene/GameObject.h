// A node of the scene: a name, a place in space, children and components. The world owns every object; make them
// with `World::create` and `instantiate`, and end them with `destroy`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/scene/Component.h"

namespace vexa {

class GameObject final : public Entity {
public:
    ~GameObject() override;

    std::string name;
    std::string tag;

    int layer() const { return layer_; }
    /// Running components that care are told through `onMoved`.
    void setLayer(int layer);
    void setLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    /// Active, and so is every ancestor.
    bool active() const { return active_; }
    void setActive(bool active);

    /// Safe inside any handler: the object leaves its parent and references to it read as empty at once.
    void destroy();
    void destroyChildren();
    /// Puts the running components of this subtree last in every update order, in hierarchy order.
    void renewOrder();

    // Hierarchy

    /// Null for a root.
    GameObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    GameObject& root();
    /// Copy the list before a loop that destroys or re-parents.
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    GameObject& child(int index) const;
    /// Appends this object to `parent`; null makes it a root.
    void setParent(GameObject* parent, bool keepWorldPlace = true);
    int siblingIndex() const;
    /// Clamped to the valid range.
    void setSiblingIndex(int index);
    /// True for the object itself too.
    bool isInside(const GameObject& ancestor) const;
    /// "Root/Child/This"
    std::string path() const;

    /// By a path such as "Viewport/Content"; finds inactive children too.
    GameObject* find(std::string_view path) const;
    /// The nearest descendant of that name.
    GameObject* findDescendant(std::string_view wanted) const;
    /// Like `find`, but throws if there is none. `at<Text>("Row/Name")` gives that object's component.
    template <class T = GameObject>
    T& at(std::string_view path) const {
        GameObject& found = childAt(path);
        if constexpr (std::is_same_v<T, GameObject>) {
            return found;
        } else {
            return found.require<T>();
        }
    }

    // Components. T may be any class or interface that components derive from.

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& require() const {
        T* found = get<T>();
        if (!found) throwMissing(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> found;
        collect(found, false);
        return found;
    }
    /// These three include the object itself and inactive objects.
    template <class T>
    std::vector<T*> getAllInChildren() const {
        std::vector<T*> found;
        collect(found, true);
        return found;
    }
    template <class T>
    T* getInChildren() const {
        if (T* own = get<T>()) return own;
        for (GameObject* child : children_) {
            if (T* found = child->getInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    T* getInParents() const {
        T* own = get<T>();
        return own || !parent() ? own : parent()->getInParents<T>();
    }
    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& add() {
        return static_cast<T&>(addComponent(typeid(T)));
    }

    // Place

    const Transform& localTransform() const { return local_; }
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }

    const Transform& transform() const {
        if (moved_) placeInWorld();
        return world_;
    }
    Vec3 position() const { return transform().position; }
    Quat rotation() const { return transform().rotation; }
    /// The product of the scales down to this object; shear is not represented.
    Vec3 scale() const { return transform().scale; }
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void lookAt(Vec3 point);

    Vec3 toWorld(Vec3 localPoint) const { return transform().apply(localPoint); }
    Vec3 toLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class World;
    friend class SceneBuilder;

    GameObject() = default;

    void placeInWorld() const;
    void markMoved();
    void attach(GameObject& parent);
    void detach();
    void refreshActive();
    void propagateActive(std::vector<Component*>& affected);
    void retireTree();
    GameObject& childAt(std::string_view path) const;
    Component& addComponent(const std::type_info& id);
    Component& attachComponent(const ComponentType& type);
    [[noreturn]] void throwMissing(const std::type_info& type) const;

    template <class T>
    void collect(std::vector<T*>& found, bool deep) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        if (!deep) return;
        for (GameObject* child : children_) child->collect(found, true);
    }

    GameObject* parent_ = nullptr;       // For a root, the hidden holder of its scene.
    std::vector<GameObject*> children_;  // Owned.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> moveWatchers_;
    Transform local_;
    mutable Transform world_;
    mutable bool moved_ = true;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
    int layer_ = 0;
};

/// A deep copy of an object or template, appended to `parent` (or a new root) at the original's local place. It has
/// the original's content fields, with references inside the copy remapped, and none of its run-time state.
GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
/// As a root at this place, which it has before its creation steps run.
GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation);
/// The same, but inactive whatever the original is: no step runs until the caller activates it.
GameObject& instantiateInactive(const GameObject& original, GameObject* parent = nullptr);

}  // namespace vexa
