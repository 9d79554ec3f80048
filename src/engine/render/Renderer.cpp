#include "engine/render/Renderer.h"

namespace vexa {

Renderer::Renderer() : System(Stage::Render) {}
Renderer::~Renderer() = default;

void Renderer::draw() {}

Bitmap Renderer::capture(const Camera&, int, int) {
    return {};
}

}  // namespace vexa
