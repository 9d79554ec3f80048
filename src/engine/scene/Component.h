// The base of everything that can sit on an object. A component overrides the steps it needs, and names the fields
// that content may set with VEXA_COMPONENT (ComponentType.h) in its source file.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

namespace vexa {

class GameObject;
struct ComponentType;

class Component : public Entity {
public:
    // The steps. Overrides must be public, so that the engine can see which of them a type has.

    /// Once, when the object first becomes active, even if the component is disabled. Fields are already filled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the component's first frame and after every creation step of its scene.
    virtual void onStart() {}
    virtual void onFixedUpdate() {}
    virtual void onUpdate() {}
    /// After sequences, tweens and animation.
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only if the component was created.
    virtual void onDestroy() {}
    /// The object or one of its ancestors moved. Not called again until someone has read its place in the world,
    /// so only note it here. Only while running.
    virtual void onMoved() {}

    GameObject& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object: between `onEnable` and `onDisable`.
    bool running() const { return running_; }
    /// Running components are stepped in ascending order: the order of enabling, or of `GameObject::renewOrder`.
    std::uint64_t order() const { return order_; }

    /// Runs the sequence to its first wait, now. It ends when stopped or when the object is deactivated, and is not
    /// started on an inactive object. Several may run under one name. Names must be string literals.
    void start(std::string_view name, Sequence sequence);
    void start(Sequence sequence) { start({}, std::move(sequence)); }
    void stop(std::string_view name);
    /// Stops those of that name, then starts this one.
    void restart(std::string_view name, Sequence sequence);
    void stopAllSequences();
    bool isRunning(std::string_view name) const;

    /// Calls in scaled time. They survive deactivation, stack under one name and end with the component.
    void invoke(std::string_view name, float delay, Action action);
    void invokeRepeating(std::string_view name, float delay, float interval, Action action);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    friend class SceneBuilder;

    void refresh();

    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t order_ = 0;
    int tasks_ = 0;  // Live sequences and calls; spares the search when there are none.
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
};

}  // namespace vexa
