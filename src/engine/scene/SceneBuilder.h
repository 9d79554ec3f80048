// Makes objects from the blocks of a document or from other objects. What it makes is not yet active.
#pragma once

#include <vector>

#include "engine/scene/ComponentType.h"

namespace vexa {

class SceneBuilder {
public:
    /// Fills `holder` with the scene's roots.
    static void buildScene(const Node& scene, GameObject& holder);
    static GameObject& buildTemplate(const Node& block, GameObject& holder);
    static GameObject& clone(const GameObject& original, GameObject* parent);
    /// Runs the creation and enabling steps of a finished object.
    static void activate(GameObject& object) { object.refreshActive(); }

private:
    struct PendingField {
        Component* component;
        const Node* entry;
    };

    GameObject& addObject(const Node& block, GameObject& parent);
    void addEntry(const Node& entry, GameObject& object);
    void addComponent(const Node& block, GameObject& object);
    void setObjectField(const Node& entry, GameObject& object);
    void readFields(GameObject& top);
    static GameObject& copyTree(const GameObject& original, CloneMap& map);
    static void copyFields(const GameObject& original, const CloneMap& map);

    std::vector<PendingField> fields_;  // Read last, when every object that they can refer to exists.
};

}  // namespace vexa
