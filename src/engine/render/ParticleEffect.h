// The description of a particle effect: emitters that play together. See "Particles" in docs/content.md.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace vexa {

/// Written as one number, or as two for a random value between them.
struct Spread {
    float min = 0, max = 0;

    static Spread fromNode(const Node& node);
};

enum class Facing {
    Camera,
    Upright,   // Turns towards the camera about the vertical only.
    Ground,    // Lies in its object's x-z plane.
    Object,    // Stands in its object's x-y plane.
    Velocity,  // The picture's top points the way it flies.
};
VEXA_ENUM_NAMES(Facing, Camera, Upright, Ground, Object, Velocity)

struct Emitter {
    std::string picture = "fx/Glow";
    Facing facing = Facing::Camera;
    float glow = 0;  // 0 covers what is behind, 1 only adds light.

    float delay = 0;
    int burst = 0;      // Particles at the start of each round.
    float rate = 0;     // Particles a second, for the effect's duration.
    bool hold = false;  // The burst lasts as long as the effect plays, repeating its life.
    Spread life{1, 1};

    bool follow = false;  // Particles move with the object instead of staying where they were born.
    Vec3 offset{0};
    Vec3 box{0};     // Half the size of the space that they are born in...
    float ring = 0;  // ...or the radius of a level circle, evenly filled by a burst.
    Vec3 direction = axis::up;
    float cone = 0;  // Degrees off the direction; 180 is every way.
    Spread speed;
    float outward = 0;  // Speed away from the vertical axis.
    float gravity = 0;
    float drag = 0;
    float orbit = 0;  // Degrees a second about the vertical axis.

    Spread size{1, 1};
    float stretch = 1;  // Height over width.
    Spread angle, spin;
    // Evenly spaced keys over a particle's life.
    std::vector<float> growth{1};
    std::vector<Color> colors{Color{}};
    std::vector<float> fade{1, 1, 0};

    VEXA_FIELDS(Emitter, picture, facing, glow, delay, burst, rate, hold, life, follow, offset, box, ring, direction,
                cone, speed, outward, gravity, drag, orbit, size, stretch, angle, spin, growth, colors, fade);
};

struct ParticleEffect {
    float duration = 0;  // How long the emitters run.
    bool loop = false;
    bool prewarm = false;  // Starts as if it had long been playing.
    std::vector<Emitter> emitters;

    /// From the start until the last particle has gone.
    float length() const;
    /// Every block inside the node is an emitter.
    static ParticleEffect fromNode(const Node& node);
};

}  // namespace vexa
