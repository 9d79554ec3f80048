// Looks along its object's +z. Running cameras draw in ascending `depth`, to the screen or, given a `targetSize`, into
// a texture that the interface can show. Its geometry works without a window.
#pragma once

#include <memory>

#include "engine/platform/Bitmap.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vexa {

namespace gl {
class RenderTarget;
}

enum class CameraClear { Sky, Color, Depth };
VEXA_ENUM_NAMES(CameraClear, Sky, Color, Depth)

class Camera : public Component {
public:
    float fieldOfView = 45;  // Vertical, in degrees.
    /// On a screen narrower than this (width / height), the view grows taller instead of losing its sides.
    float minAspect = 0;
    float nearClip = 0.5f;
    float farClip = 900;
    int depth = 0;
    LayerMask cullingMask = LayerMask::all();
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0, 0};
    Vec2 targetSize{0};               // In pixels; zero draws to the screen.
    Asset<Atmosphere> ownAtmosphere;  // None: the world's.

    Camera();
    ~Camera() override;
    void onEnable() override;
    void onDisable() override;

    /// The running screen camera that is drawn last; null if there is none.
    static Camera* main();

    bool drawsToScreen() const { return targetSize.x < 1 || targetSize.y < 1; }
    Vec2 pixelSize() const;
    /// The tangents of half the horizontal and vertical view angles, for a picture of this size.
    Vec2 halfExtent(Vec2 size) const;
    /// Screen points are pixels from the bottom left.
    Ray screenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vec3 worldToScreenPoint(Vec3 point) const;

    /// The GL texture last drawn, with premultiplied alpha and its first row at the bottom; 0 before the first.
    unsigned texture() const;
    /// Draws one smooth-edged picture now, running or not. Needs a window.
    Bitmap capture(int width, int height) const;

private:
    friend class Renderer;

    std::unique_ptr<gl::RenderTarget> target_;
};

}  // namespace vexa
