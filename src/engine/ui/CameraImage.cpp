/*
 * Matches a camera's target to the rectangle in late update, then paints its texture over the
 * area.
 */
#include "engine/ui/CameraImage.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/draw/Painter.h"

namespace vexa {
namespace {

constexpr float oversampling = 2;  // Smooths the model's edges.
constexpr float largestSide = 1024;

}  // namespace

VEXA_COMPONENT(CameraImage, camera);

void CameraImage::onEnable() {
    // Sets the size and the on state at once instead of waiting for the next late update.
    onLateUpdate();
}

void CameraImage::onDisable() {
    if (camera) camera->setEnabled(false);
}

void CameraImage::onLateUpdate() {
    if (!camera) return;
    const Vec2 pixels = glm::max(rect().extent() * Canvas::scaleFactor(), Vec2(1));
    // One factor for both sides keeps the shape: 2048 x 1024 pixels gives 0.5, a target of 1024 x
    // 512.
    camera->targetSize = glm::ceil(pixels * std::min(oversampling, largestSide / std::max(pixels.x, pixels.y)));
    camera->setEnabled(UiSystem::isShown(object()));
}

void CameraImage::paint(Painter& painter, const Area& area) const {
    constexpr Area whole{{0, 0}, {1, 1}};
    if (camera) painter.quad({camera->texture(), whole}, area, whole, color);
}

}  // namespace vexa
