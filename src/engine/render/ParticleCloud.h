// The particles of one playing effect.
#pragma once

namespace vexa {

class ParticleCloud {};

}  // namespace vexa
