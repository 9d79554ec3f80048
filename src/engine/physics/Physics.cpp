/*
 * Steps the bodies and trigger contacts, smooths what is drawn, and searches the solid colliders.
 * A step leaves two places in a body; draw() moves the body between them and notes it in
 * displaced_, and the Restorer puts it back at Stage::Last, so that the rules go on from stepped
 * places. Both searches fill the same buffer, found_.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Resources.h"
#include "engine/physics/TriggerContacts.h"
#include "engine/scene/Clock.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class Physics::Restorer : public System {
public:
    Restorer() : System(Stage::Last) {}
    void draw() override { engineSystem<Physics>().undoDrawing(); }
};

Physics::Physics() : System(Stage::Physics) {
    for (const Node& entry : resources::document("settings/physics").at("meets").children) {
        const int layer = layerIndex(entry.key);
        const LayerMask others = LayerMask::fromNode(entry);
        // Meeting is mutual: an entry for layer 3 that names layer 5 also adds 3 to the mask of 5,
        // so the settings need to name a pair once.
        meets_[layer] = meets_[layer] | others;
        for (int other = 0; other < int(meets_.size()); ++other) {
            if (others.contains(other)) meets_[other] = meets_[other] | LayerMask::only(layer);
        }
    }
    engineSystem<Restorer>();
}

void Physics::fixedStep() {
    bodies.forEach([](Rigidbody& body) {
        body.simulate();
        body.previous_ = std::exchange(body.current_, body.place());
    });
    // Contacts are updated after the loop above, so that triggers see where the bodies ended this
    // step.
    TriggerContacts contacts(*this);
    triggers.forEach([&](Collider& trigger) { contacts.update(trigger); });
}

void Physics::lateUpdate() {
    // A body that was moved outside the steps is drawn where it was put.
    bodies.forEach([](Rigidbody& body) {
        if (const auto place = body.place(); place != body.current_) body.previous_ = body.current_ = place;
    });
}

void Physics::draw() {
    const float fraction = clamp01(gameClock().stepFraction());
    bodies.forEach([&](Rigidbody& body) {
        // A resting body needs no blend. One moved since lateUpdate() is left alone, because
        // undoDrawing() would throw it back to current_.
        if (body.previous_ == body.current_ || body.place() != body.current_) return;
        body.moveTo({mix(body.previous_.position, body.current_.position, fraction),
                     slerp(body.previous_.rotation, body.current_.rotation, fraction)});
        displaced_.push_back(&body);
    });
}

void Physics::undoDrawing() {
    for (Rigidbody* body : displaced_) body->moveTo(body->current_);
    displaced_.clear();
}

const std::vector<Physics::Found>& Physics::findTouching(const Shape& shape, LayerMask mask) {
    found_.clear();
    solids.forEachNear(shape.bounds(), mask, [&](const ColliderIndex::Entry& entry) {
        // The rank is the distance between the centres, not the depth of the overlap.
        const Gap gap = gapBetween(shape, entry.shape);
        if (gap.distance <= 0)
            found_.push_back({entry.collider, distance(shape.center, entry.shape.center), gap.normal});
    });
    return sortFound();
}

const std::vector<Physics::Found>& Physics::findAlong(const Shape& shape, Vec3 motion, LayerMask mask) {
    found_.clear();
    solids.forEachNear(shape.bounds().swept(motion), mask, [&](const ColliderIndex::Entry& entry) {
        if (const auto hit = sweep(shape, motion, entry.shape))
            found_.push_back({entry.collider, hit->at, hit->normal});
    });
    return sortFound();
}

const std::vector<Physics::Found>& Physics::sortFound() {
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
        // The tie-break makes the result independent of the order in which the index yields its
        // entries.
        return a.rank != b.rank ? a.rank < b.rank : a.collider->order() < b.collider->order();
    });
    return found_;
}

LayerMask Physics::layersMeeting(const Collider& collider) const {
    return meets_[collider.object().layer()];
}

}  // namespace vexa
