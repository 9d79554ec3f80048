// A shader program whose vertex stage knows the camera, the light and the fog. All shading is done per vertex: in a
// low-polygon world it looks the same, and leaves a software rasteriser almost nothing to do per pixel.
#pragma once

#include <string>

#include "engine/render/Gl.h"
#include "engine/render/passes/View.h"

namespace vexa {

class WorldProgram {
public:
    /// The vertex source may call `project(point)`, `light(normal)`, `fogShare(point)` and
    /// `shade(point, normal, color, emissive)`. Without a fragment source, its `out vec4 color` is drawn as it is.
    explicit WorldProgram(std::string vertexSource, std::string fragmentSource = {});

    void use(const View& view);
    GLint uniform(const char* name) { return program_.uniform(name); }

private:
    std::string vertexSource_, fragmentSource_;
    gl::Program program_;
};

}  // namespace vexa
