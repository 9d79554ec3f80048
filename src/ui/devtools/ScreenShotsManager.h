// Takes pictures at the sizes that app stores ask for, into folders on the desktop. A developer adds it to a scene;
// then space or the middle mouse button takes a shot and "p" pauses the game.
#pragma once

#include <vector>

#include "engine/core/Describe.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class Camera;

enum class Resolutions { Icon, Icon512, Icon312x390, Feature, Android, iPhone, iPad };
VEXA_ENUM_NAMES(Resolutions, Icon, Icon512, Icon312x390, Feature, Android, iPhone, iPad)

enum class Orientation { Portrait, Landscape };
VEXA_ENUM_NAMES(Orientation, Portrait, Landscape)

class ScreenShotsManager : public Component {
public:
    Resolutions resolution = Resolutions::Icon;
    Orientation orienation = Orientation::Portrait;
    /// Only what `m_camera` sees, over its clear colour, instead of the whole screen.
    bool isTransparent = false;
    Ref<Camera> m_camera;
    /// Takes a shot every `time` seconds.
    bool automatic = false;
    float time = 1;
    /// Switched on for the pictures.
    std::vector<Ref<GameObject>> ExtraGOs;

    void onCreate() override;
    void onUpdate() override;

private:
    void takeShot();

    int screenShotsNumber_ = 0;
    float sinceShot_ = 0;
};

}  // namespace vexa
