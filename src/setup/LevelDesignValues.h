// The look of one battlefield environment, and the root under which its scene is hung.
#pragma once

#include <string>

#include "data/records/LevelDesign.h"
#include "engine/core/Math.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Ref.h"

namespace vexa {

class GameObject;

struct LevelDesignValues {
    LevelDesign design = LevelDesign::None;
    Ref<GameObject> levelDesignGO;
    /// The path of its picture on the set-up screen.
    std::string levelDesignSR;
    Color FogColor;
    /// The ambient light from above, from the horizon and from below.
    Color SkyColor;
    Color EquatorColor;
    Color GroundColor;
    float FogDensity = 0;
    Asset<Sky> skyBox;

    VEXA_FIELDS(LevelDesignValues, design, levelDesignGO, levelDesignSR, FogColor, SkyColor, EquatorColor, GroundColor,
                FogDensity, skyBox);
};

}  // namespace vexa
