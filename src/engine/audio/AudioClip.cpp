/*
 * Loading decodes the whole wave once just to learn its length; the samples are then dropped.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Resources.h"

namespace vexa {

AudioClip AudioClip::load(const std::string& path) {
    AudioClip clip{path + ".wav"};
    clip.length = clip.read().seconds();
    return clip;
}

Wave AudioClip::read() const {
    return Wave::decode(resources::read(file), file);
}

}  // namespace vexa
