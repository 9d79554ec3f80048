// Conversions between the engine's maths and Bullet's. For the sources of this folder only.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace vexa {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat fromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace vexa
