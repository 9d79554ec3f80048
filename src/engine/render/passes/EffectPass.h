// Turns the sprites, trails and particles that a camera sees into quads.
#pragma once

namespace vexa {

class QuadBatch;
struct View;

void addEffects(const View& view, QuadBatch& quads);

}  // namespace vexa
