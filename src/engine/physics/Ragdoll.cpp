/*
 * Turns a posed model into Bullet capsules joined at its bones, and their motion back into a pose.
 * fallFrom() makes limbs, bodies, riders and joints in that order, since a joint needs both bodies
 * and riders. From then on RagdollWorld calls afterStep() after the solver has run, and pose()
 * blends the last two places of the limbs. sink() gives up the bodies but keeps the limbs, which
 * afterStep() then lowers itself.
 */
#include "engine/physics/Ragdoll.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/RagdollWorld.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Ragdoll, mass, sinkSpeed);

namespace {

constexpr float thinnestLimb = 0.1f;
constexpr float limbFriction = 0.8f;
constexpr float linearDamping = 0.05f, angularDamping = 0.85f;
/// Extra inertia keeps thin limbs from whirling in their joints.
constexpr float inertiaFactor = 3;
constexpr float twistShare = 0.4f;
constexpr float fastestLaunch = 14;
/// Radians a second for each unit of sideways speed: a blow from the side knocks the body over.
constexpr float tumble = 0.9f;
/// Radians a second. Without it a heavy beast would stay dead on its four legs.
constexpr float keelOver = 3;

float volumeOf(Vec3 size) {
    return size.x * size.y * size.z;
}

/// Limbs are round, because a box lets a figure come to rest standing on its head.
std::unique_ptr<btCapsuleShape> capsuleWithin(Vec3 size) {
    // The shortest side gives the thickness, and Bullet wants the length without the round ends. A
    // size of (0.2, 1, 0.4) becomes a capsule along y with radius 0.1 and a middle part of 0.8, so
    // 1 in all.
    const float longest = std::max({size.x, size.y, size.z}), width = std::min({size.x, size.y, size.z});
    if (longest == size.y) return std::make_unique<btCapsuleShape>(width / 2, longest - width);
    if (longest == size.z) return std::make_unique<btCapsuleShapeZ>(width / 2, longest - width);
    return std::make_unique<btCapsuleShapeX>(width / 2, longest - width);
}

}  // namespace

// A body simulated by the solver while `body` is set, and a plain moving place after stiffen().
// The order of the members matters: they are destroyed from the last up, so the joint goes before
// its body and the body before its shape.
struct Ragdoll::Limb {
    Vec3 size;
    Transform previous, current;
    std::unique_ptr<btCapsuleShape> shape;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btConeTwistConstraint> joint;
};

// Both are defined here because the vector of limbs needs the complete Limb.
Ragdoll::Ragdoll() = default;
Ragdoll::~Ragdoll() = default;

void Ragdoll::onDisable() {
    // The solver holds plain pointers to bodies and joints, so they must leave it before the limbs
    // are destroyed.
    stiffen();
    if (std::exchange(listed_, false)) engineSystem<RagdollWorld>().ragdolls.remove(*this);
}

void Ragdoll::fallFrom(const ModelRenderer& living) {
    // A ragdoll may be dropped again while it still falls, so the old limbs leave the solver
    // before they are cleared.
    onDisable();
    limbs_.clear();
    riders_.clear();
    sinking_ = 0;
    if (!living.model || !running()) return;

    const Rig& rig = living.model->rig();
    const Transform place = living.placement();
    const auto bones = living.pose();
    std::vector<int> ownLimb(bones.size(), -1);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        if (bone.bodySize == Vec3(0)) continue;
        ownLimb[i] = int(limbs_.size());
        addLimb(place * Transform{bones[i].position, bones[i].rotation}, bone.bodyCenter, bone.bodySize);
    }
    // A model without sized bones falls as one limb as big as its bounds. From here on limbs_[0]
    // exists.
    if (const Bounds& whole = living.model->bounds(); limbs_.empty()) addLimb(place, whole.center(), whole.size());
    makeSolid();

    for (std::size_t i = 0; i < bones.size(); ++i) {
        // A bone without a limb rides on that of its parent, so parents must come before their
        // children in the rig. If bone 0 and its child 1 have sizes and bone 2 under 1 has none,
        // they ride on limbs 0, 1 and 1.
        const int limb = ownLimb[i] >= 0 ? ownLimb[i] : i > 0 ? riders_[rig.bones[i].parent].limb : 0;
        const Transform bone = place * bones[i];
        const Transform& carrier = limbs_[limb].current;
        const Quat back = conjugate(carrier.rotation);
        riders_.push_back({limb, {back * (bone.position - carrier.position), back * bone.rotation, bone.scale}});
        // Limb 0 is the root of the body and hangs on nothing. The rider is added first because
        // join() reads it.
        if (ownLimb[i] > 0) join(rig, int(i), place.scale);
    }

    // The body tips to its left or right by chance, about the way it faces.
    launch(Vec3(0), place.rotation * axis::forward * (looksRandom().value() < 0.5f ? -keelOver : keelOver));
    object().setPosition({place.position.x, 0, place.position.z});
    object().setLocalScale(place.scale);
    object().require<ModelRenderer>().poseSource = this;
    engineSystem<RagdollWorld>().ragdolls.add(*this);
    listed_ = true;
}

void Ragdoll::addLimb(const Transform& bone, Vec3 center, Vec3 size) {
    const Transform place{bone.apply(center), bone.rotation};
    // Equal previous and current places keep the first drawing from blending in from elsewhere.
    limbs_.push_back({max(abs(size * bone.scale), Vec3(thinnestLimb)), place, place});
}

void Ragdoll::makeSolid() {
    // Masses follow the root of the volume: the solver needs jointed bodies of like mass.
    float volume = 0, shares = 0;
    for (const Limb& limb : limbs_) {
        volume += volumeOf(limb.size);
        shares += std::sqrt(volumeOf(limb.size));
    }
    for (Limb& limb : limbs_) {
        // The shares add up to 1, so the whole weighs `mass` times the cube root of the volume.
        // With mass 18, limbs of volume 0.8 and 0.2 weigh 12 and 6, where plain volume would give
        // 14.4 and 3.6.
        const float limbMass = mass * std::cbrt(volume) * std::sqrt(volumeOf(limb.size)) / shares;
        limb.shape = capsuleWithin(limb.size);
        btVector3 inertia;
        limb.shape->calculateLocalInertia(limbMass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(limbMass, nullptr, limb.shape.get(), inertia * inertiaFactor);
        // Without a motion state the body starts from this transform, and afterStep() reads its
        // place from the body directly.
        info.m_startWorldTransform = toBullet(limb.current.position, limb.current.rotation);
        info.m_friction = limbFriction;
        info.m_linearDamping = linearDamping;
        info.m_angularDamping = angularDamping;
        limb.body = std::make_unique<btRigidBody>(info);
        engineSystem<RagdollWorld>().addLimb(*limb.body);
    }
}

void Ragdoll::join(const Rig& rig, int bone, Vec3 scale) {
    const Rig::Bone& own = rig.bones[bone];
    Limb &limb = limbs_[riders_[bone].limb], &parent = limbs_[riders_[own.parent].limb];
    // The joint twists about its x axis, which must run along the limb. At rest no bone is rotated, so both frames
    // have the same rotation.
    const Vec3 along = own.bodyCenter == Vec3(0) ? axis::up : normalized(own.bodyCenter * scale);
    const Quat frame = fromBullet(shortestArcQuat({1, 0, 0}, toBullet(along)));
    // The joint sits at the bone's origin. The same point is expressed from the limb and from the
    // parent, through world space.
    const Vec3 inLimb = riders_[bone].place.position;
    const Vec3 inParent = conjugate(parent.current.rotation) * (limb.current.apply(inLimb) - parent.current.position);

    limb.joint = std::make_unique<btConeTwistConstraint>(*parent.body, *limb.body, toBullet(inParent, frame),
                                                         toBullet(inLimb, frame));
    const float swing = glm::radians(own.swing);
    constexpr float softness = 1, bias = 0.1f;  // A pose beyond the limits relaxes gently.
    // A bone with a swing of 50 degrees may twist by 20.
    limb.joint->setLimit(swing, swing, swing * twistShare, softness, bias);
    engineSystem<RagdollWorld>().solver().addConstraint(limb.joint.get());
}

void Ragdoll::addImpulse(Vec3 impulse) {
    if (limbs_.empty() || !limbs_[0].body) return;
    float wholeMass = 0;
    for (const Limb& limb : limbs_) wholeMass += limb.body->getMass();
    // Dividing by the whole mass makes heavy bodies fly slower. At a mass of 18 an impulse of 90
    // gives a speed of 5 and, if level, a spin of 4.5; one of 360 would give 20 and is cut to 14.
    const Vec3 velocity = normalized(impulse) * std::min(length(impulse) / wholeMass, fastestLaunch);
    launch(velocity, cross(axis::up, velocity) * tumble);
}

void Ragdoll::launch(Vec3 velocity, Vec3 spin) {
    for (Limb& limb : limbs_) {
        // Limbs far from limb 0 get the extra speed that the spin demands there, so the body
        // starts to turn as one piece and does not strain its joints. The speeds are added, so a
        // blow keeps the motion that was there.
        const Vec3 lever = limb.current.position - limbs_[0].current.position;
        limb.body->setLinearVelocity(limb.body->getLinearVelocity() + toBullet(velocity + cross(spin, lever)));
        limb.body->setAngularVelocity(limb.body->getAngularVelocity() + toBullet(spin));
    }
}

void Ragdoll::sink() {
    stiffen();
    float height = 0;
    // Half the diagonal bounds how far a limb reaches up, however it is turned. A heap that
    // reaches 0.5 high sinks at 0.3 a second with a sinkSpeed of 0.6.
    for (const Limb& limb : limbs_) height = std::max(height, limb.current.position.y + length(limb.size) / 2);
    sinking_ = height * sinkSpeed;
}

void Ragdoll::stiffen() {
    // Bodies are made and dropped together, so the first one speaks for the rest.
    if (limbs_.empty() || !limbs_[0].body) return;
    btDiscreteDynamicsWorld& solver = engineSystem<RagdollWorld>().solver();
    // The joints go in a loop of their own, because a joint refers to two bodies and both must
    // still exist when it is removed.
    for (Limb& limb : limbs_) {
        if (limb.joint) solver.removeConstraint(limb.joint.get());
        limb.joint.reset();
    }
    for (Limb& limb : limbs_) {
        solver.removeRigidBody(limb.body.get());
        limb.body.reset();
    }
}

void Ragdoll::afterStep() {
    for (Limb& limb : limbs_) {
        limb.previous = limb.current;
        if (limb.body) {
            limb.current = {fromBullet(limb.body->getCenterOfMassPosition()), fromBullet(limb.body->getOrientation())};
        } else {
            limb.current.position.y -= sinking_ * Clock::fixedDelta;
        }
    }
    // A listed ragdoll has at least one limb: fallFrom() lists it after making them and takes it
    // off the list before clearing them.
    const Vec3 middle = limbs_[0].current.position;
    if (limbs_[0].body) object().setPosition({middle.x, object().position().y, middle.z});
}

void Ragdoll::pose(const Rig&, std::span<Transform> bones, PoseUse) const {
    const float fraction = clamp01(gameClock().stepFraction());
    const Quat back = conjugate(object().rotation());
    for (std::size_t i = 0; i < std::min(bones.size(), riders_.size()); ++i) {
        const Limb& limb = limbs_[riders_[i].limb];
        const Transform carrier{mix(limb.previous.position, limb.current.position, fraction),
                                slerp(limb.previous.rotation, limb.current.rotation, fraction)};
        // Riders hold world scale, so the object's scale is divided out again on the way into its
        // space.
        const Transform bone = carrier * riders_[i].place;
        bones[i] = {object().toLocal(bone.position), back * bone.rotation, bone.scale / object().scale()};
    }
}

}  // namespace vexa
