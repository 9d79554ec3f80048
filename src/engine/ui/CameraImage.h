// Shows what a camera sees, such as a model in a menu. It keeps the camera's picture at its own size in pixels, and
// switches the camera off while it is not shown.
#pragma once

#include "engine/ui/Graphic.h"

namespace vexa {

class Camera;

class CameraImage final : public Graphic {
public:
    Ref<Camera> camera;

    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    void paint(Painter& painter, const Area& area) const override;
};

}  // namespace vexa
