// 16-bit sound samples and their .wav form, as the build writes them and the engine reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

struct Wave {
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // Interleaved.

    float seconds() const { return float(samples.size()) / float(rate * channels); }

    std::string encode() const;
    /// Reads what `encode` writes; anything else is a ContentError that names the file.
    static Wave decode(std::string_view bytes, std::string_view fileName);
};

}  // namespace vexa
