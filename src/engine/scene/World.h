// The loaded scenes and everything in them: loads scenes and templates, finds objects and steps the components.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RunningList.h"

namespace vexa {

enum class LoadMode { Single, Additive };

/// A scene on its way in. Progress stops at 0.9 while activation is held back.
struct SceneLoad {
    std::string name;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    float progress = 0;
    bool done = false;
};

class World {
public:
    World();
    ~World();

    /// The scene is the document of that name, and its child blocks are the roots. It arrives at the end of a frame.
    std::shared_ptr<SceneLoad> loadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    /// At once; only from outside a frame. `prepare` runs when the objects exist and before any creation step.
    void loadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single, const Action& prepare = {});
    /// The scene last loaded in single mode.
    const std::string& sceneName() const;
    /// Raised for every scene with its name, when its objects exist and before any creation step.
    Event<std::string_view> sceneBuilt;

    /// The original to `instantiate`, built once from the document at `path`. It never becomes active.
    GameObject& loadTemplate(std::string_view path);
    GameObject& create(std::string name, GameObject* parent = nullptr);
    /// The root and all below it survive scene loads.
    void keepAcrossScenes(GameObject& root);

    std::vector<GameObject*> roots() const;
    /// These search the whole world, inactive objects too, and prefer an active match: keep what they find.
    /// A path starts at any object of its first name.
    GameObject* find(std::string_view path) const;
    GameObject* findWithTag(std::string_view tag) const;
    template <class T>
    T* findWithTag(std::string_view tag) const {
        GameObject* found = findWithTag(tag);
        return found ? found->get<T>() : nullptr;
    }
    /// The first component of that type, in hierarchy order.
    template <class T>
    T* findComponent() const {
        for (GameObject* root : roots()) {
            if (T* found = root->getInChildren<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Component;
    friend class GameObject;
    friend class SceneBuilder;
    using Holder = std::unique_ptr<GameObject>;

    static Holder makeHolder(std::string name, bool active);
    GameObject* findIf(const std::function<GameObject*(GameObject&)>& match) const;
    void startPending();
    void fixedUpdate();
    void update();
    void lateUpdate();
    void endFrame();
    void unloadScenes();
    void clear();
    void enlist(Component& component);
    void delist(Component& component);

    std::vector<Holder> scenes_;  // The first is the active scene.
    Holder kept_;
    Holder templateHolder_;
    std::map<std::string, GameObject*, std::less<>> templates_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    std::vector<Ref<Component>> unstarted_;
    RunningList<Component> fixedUpdates_, updates_, lateUpdates_;
    std::uint64_t lastOrder_ = 0;
};

World& world();

}  // namespace vexa
