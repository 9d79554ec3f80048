/*
 * Turns samples into a 44-byte header followed by raw 16-bit data, and back. Both directions rest
 * on `headerFor`: encoding writes the header it builds, and decoding accepts input only if its
 * header equals the one rebuilt from its rate, channels and size.
 */
#include "engine/core/Wave.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <cstring>

#include "engine/core/Error.h"

namespace vexa {
namespace {

static_assert(std::endian::native == std::endian::little, "Headers and samples are copied as they lie in memory");

// The order and sizes of the members are the file layout, and the nonzero defaults are the same in
// each file.
struct Header {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t remainingBytes = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  // Plain samples.
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
static_assert(sizeof(Header) == 44);

constexpr std::uint32_t highestRate = 192000;

Header headerFor(std::uint32_t rate, std::uint16_t channels, std::size_t dataBytes) {
    Header header{.channels = channels, .rate = rate};
    header.bytesPerFrame = std::uint16_t(channels * sizeof(std::int16_t));
    header.bytesPerSecond = rate * header.bytesPerFrame;
    header.dataBytes = std::uint32_t(dataBytes);
    // Counts what follows this field, 44 - 8 bytes of header and the data: one second of mono at
    // 44100 gives 36 + 88200 = 88236.
    header.remainingBytes = std::uint32_t(dataBytes + sizeof(Header) - offsetof(Header, wave));
    return header;
}

}  // namespace

std::string Wave::encode() const {
    const Header header = headerFor(rate, std::uint16_t(channels), samples.size() * sizeof(std::int16_t));
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(samples.data()), header.dataBytes);
}

Wave Wave::decode(std::string_view bytes, std::string_view fileName) {
    Header header;
    // Input of 44 bytes or fewer keeps the default header, whose 0 channels fail the test below
    // before the size subtraction could wrap.
    if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    const bool playable =
        (header.channels == 1 || header.channels == 2) && header.rate > 0 && header.rate <= highestRate;
    // In this order `bytesPerFrame` is known to be 2 or 4 when the remainder is taken, which
    // refuses half a stereo frame.
    if (!playable || header != headerFor(header.rate, header.channels, bytes.size() - sizeof header) ||
        header.dataBytes % header.bytesPerFrame != 0) {
        throw ContentError(fmt::format("{}: not a whole 16-bit mono or stereo sound", fileName));
    }
    Wave wave{int(header.rate), header.channels, std::vector<std::int16_t>(header.dataBytes / sizeof(std::int16_t))};
    std::memcpy(wave.samples.data(), bytes.data() + sizeof header, header.dataBytes);
    return wave;
}

}  // namespace vexa
