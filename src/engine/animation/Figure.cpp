/*
 * Builds an object tree from a template's nodes, and reads back where its vertices are in the
 * world. copyLooks keeps each object inactive while its parts are added. makeFigure then sets
 * layer and band, and switches the whole figure on last, because an animator looks for the parts
 * below it when it is created.
 */
#include "engine/animation/Figure.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/model/BoneAttachment.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {

namespace {

bool showsModel(const Node& node) {
    // Searches at any depth, so a plain group above a model is kept while a branch without one is
    // left out.
    return node.key == "+ModelRenderer" || std::ranges::any_of(node.children, showsModel);
}

void fill(Component& component, const Node& fields) {
    for (const Node& entry : fields.children) {
        if (const auto* member = component.type().member(entry.key)) member->read(component, entry);
    }
}

GameObject& copyLooks(const Node& node, GameObject* parent) {
    GameObject& object = world().create(node.key, parent);
    object.setActive(false);
    object.setLocalPosition(node.get("position", Vec3(0)));
    object.setLocalRotation(node.get("rotation", noRotation));
    object.setLocalScale(node.get("scale", Vec3(1)));
    for (const Node& entry : node.children) {
        if (entry.key == "+ModelRenderer") {
            fill(object.add<ModelRenderer>(), entry);
        } else if (entry.key == "+Animator") {
            fill(object.add<Animator>(), entry);
        } else if (entry.key == "+BoneAttachment") {
            fill(object.add<BoneAttachment>(), entry);
        } else if (!entry.assigned && showsModel(entry)) {
            // The child's own `active` is applied once its subtree is complete. That of the
            // topmost node is not read, as makeFigure switches it on regardless.
            copyLooks(entry, &object).setActive(entry.get("active", true));
        }
    }
    return object;
}

}  // namespace

GameObject& makeFigure(std::string_view path, GameObject* parent, int band) {
    GameObject& figure = copyLooks(resources::document(path), parent);
    if (parent) figure.setLayerRecursively(parent->layer());
    for (ModelRenderer* renderer : figure.getAllInChildren<ModelRenderer>()) renderer->band = band;
    figure.setActive(true);
    return figure;
}

std::vector<Vec3> posedPoints(const GameObject& figure) {
    std::vector<Vec3> points;
    for (const ModelRenderer* renderer : figure.getAllInChildren<ModelRenderer>()) {
        if (!renderer->model || !renderer->object().activeSelf()) continue;
        const Transform place = renderer->placement();
        const std::span<const Transform> bones = renderer->pose();
        for (const Vertex& vertex : renderer->model->mesh(Detail::Near, renderer->band).vertices) {
            // A vertex hangs on one bone: that bone's transform poses it within the model, and the
            // placement then takes it into the world.
            points.push_back(place.apply(bones[vertex.bone].apply(vertex.position)));
        }
    }
    return points;
}

}  // namespace vexa
