// A keyframed movement of named bones, with events. Times run from 0 to 1 over the clip's length, and the keys are
// joined by smooth curves that never overshoot. A clip fits any rig: bones that the rig lacks are passed over.
#pragma once

#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"

namespace vexa {

class Clip {
public:
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;  // In order of time.

    static Clip fromNode(const Node& node);

    /// How far the bone has moved from its rest.
    Transform sample(int boneId, float time) const;

private:
    struct Key {
        float time = 0;
        Vec3 value{0};
        Vec3 slope{0};
    };
    struct Curve {
        std::vector<Key> keys;
        float phase = 0;
        bool loop = false;

        static Curve read(const Node& node, bool loop, float phase);
        void smooth();
        Curve mirrored(Vec3 signs, float shift) const;
        Vec3 at(float time) const;
    };
    struct Track {
        Curve turn, move, scale;
    };

    void readTrack(const Node& node);
    void overlay(int boneId, const Track& track);

    std::vector<Track> tracks_;  // By bone id.
};

}  // namespace vexa
