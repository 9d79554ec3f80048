// A sound that the build has baked. Content names it by its block: `clip = sounds/doors.Creak`.
// Only its length stays in memory; the samples are read when a device first needs them.
#pragma once

#include <string>

#include "engine/core/Wave.h"

namespace vexa {

struct AudioClip {
    std::string file;
    float length = 0;  // Seconds.

    static AudioClip load(const std::string& path);
    Wave read() const;
};

}  // namespace vexa
