// The light and air of the world: the sky with its sun, three-colour ambient light, and fog.
#pragma once

#include "engine/core/Resources.h"

namespace vexa {

struct Sky {
    Color zenith = Color::hex(0x4f9be8);
    Color horizon = Color::hex(0xbfe2f7);  // Fades into the fog's colour at eye level.
    Color sunColor = Color::hex(0x998f78);
    Vec2 sunAngles{50, 35};  // Pitch and yaw of the way its light travels.
    Color shadowColor = Color::hex(0x101c30, 0.42f);

    Vec3 towardsSun() const { return -(fromEuler(sunAngles.x, sunAngles.y, 0) * axis::forward); }

    VEXA_FIELDS(Sky, zenith, horizon, sunColor, sunAngles, shadowColor);
};

struct Atmosphere {
    Asset<Sky> skyBox;  // None: a clear day.
    Color fogColor = Color::hex(0xd5e9f2);
    float fogDensity = 0;  // Half of the colour is fog at a distance of 1 / density.
    // The ambient light on faces that look up, sideways and down.
    Color skyColor = Color::hex(0x949db0);
    Color equatorColor = Color::hex(0x8a8c96);
    Color groundColor = Color::hex(0x5e5a54);

    const Sky& sky() const;

    VEXA_FIELDS(Atmosphere, skyBox, fogColor, fogDensity, skyColor, equatorColor, groundColor);
};

/// What cameras without an atmosphere of their own see.
Atmosphere& atmosphere();

}  // namespace vexa
