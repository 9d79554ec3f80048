// The last steps from mixed channels to a finished sound: the room, clean ends and the final level.
#pragma once

#include "engine/core/Wave.h"
#include "synth/Layer.h"

namespace vexa::synth {

/// Lengthens the samples by the room's `seconds`. The right channel's room differs a little, which makes it wide.
void addReverb(Samples& samples, float amount, float seconds, bool rightChannel);
/// Takes out the offset and all that is too low to hear.
void removeRumble(Samples& samples);
/// Cuts to that length and adds what was cut off to the beginning, so that a loop has no seam.
void wrapAround(Samples& samples, float seconds);
/// Drops the inaudible end, which would only keep a pooled source busy, and fades out what is left.
void trimSilence(std::vector<Samples>& channels);
Wave toWave(const std::vector<Samples>& channels, float peak);

}  // namespace vexa::synth
