/*
 * Converts between pixels and world space through the slopes that halfExtent() derives from the
 * view angle and the picture's shape. Enabling a camera puts it on the renderer's list, which
 * main() searches, while capture() hands the drawing itself to the renderer.
 */
#include "engine/render/Camera.h"

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(Camera, fieldOfView, minAspect, nearClip, farClip, depth, cullingMask, clear, background, targetSize,
               ownAtmosphere);

Camera::Camera() : target_(std::make_unique<gl::RenderTarget>()) {}
Camera::~Camera() = default;

void Camera::onEnable() {
    renderer().cameras.add(*this);
}

void Camera::onDisable() {
    renderer().cameras.remove(*this);
}

Camera* Camera::main() {
    Camera* last = nullptr;
    renderer().cameras.forEach([&](Camera& camera) {
        // With equal depths the later one in the list wins, matching the stable sort by which the
        // renderer orders its screen cameras.
        if (camera.drawsToScreen() && (!last || camera.depth >= last->depth)) last = &camera;
    });
    return last;
}

Vec2 Camera::pixelSize() const {
    return drawsToScreen() ? engine().screenSize : targetSize;
}

Vec2 Camera::halfExtent(Vec2 size) const {
    const float aspect = size.x / size.y;
    // With a field of view of 90 and minAspect 2, a square picture gets tan(45°) * 2 = 2 both
    // ways, as wide as a 2:1 picture would be.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, minAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Ray Camera::screenPointToRay(Vec2 point) const {
    const Vec2 slope = (point / pixelSize() * 2.0f - 1.0f) * halfExtent(pixelSize());
    return {object().position(), object().rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::worldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    // A point level with the camera has no place on the screen, and dividing by its z would give
    // infinities.
    if (seen.z == 0) return Vec3(0);
    return {(Vec2(seen) / seen.z / halfExtent(pixelSize()) + 1.0f) / 2.0f * pixelSize(), seen.z};
}

unsigned Camera::texture() const {
    return target_->texture();
}

Bitmap Camera::capture(int width, int height) const {
    return renderer().capture(*this, width, height);
}

}  // namespace vexa
