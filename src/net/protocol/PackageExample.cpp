/*
 * Turns envelopes into enciphered frames and a stream of bytes back into envelopes. Pack changes
 * no member, while Unpack keeps the unfinished end of the stream in Subcontract between calls. The
 * blocks of one link must therefore reach the same object in the order they were read.
 */
#include "net/protocol/PackageExample.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace vexa {
namespace {

constexpr std::size_t headerSize = 4;

// Needs at least four bytes. 00 00 01 08 gives 1 * 256 + 8 = 264; a set top bit gives a negative
// number. The unsigned cast stops bytes from 0x80 up from spreading their sign.
std::int32_t readLength(std::string_view frame) {
    std::uint32_t length = 0;
    for (const char byte : frame.substr(0, headerSize)) length = length << 8 | static_cast<unsigned char>(byte);
    return static_cast<std::int32_t>(length);
}

}  // namespace

PackageExample::PackageExample(CipherSettings cipher, std::size_t frameLimit)
    : cipher_(std::move(cipher)), frameLimit_(frameLimit) {}

void PackageExample::Pack(std::string_view payload, const Receiver& onPacked) const {
    const auto ciphertext = PasswordHelper::EncodeDES(payload, cipher_.key, cipher_.iv);
    if (!ciphertext) return log::error("A message was not sent: the cipher needs a key and a vector of 8 characters");
    std::string frame;
    // Each cast keeps the lowest byte after the shift, so a size of 264 is written as 0, 0, 1, 8.
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(ciphertext->size() >> shift);
    onPacked(frame + *ciphertext);
}

PackageExample::Outcome PackageExample::Unpack(std::string_view block, const Receiver& onUnpacked) {
    Subcontract += block;
    std::string_view rest = Subcontract;
    while (rest.size() >= headerSize) {
        const std::int32_t claimed = readLength(rest);
        const auto length = static_cast<std::size_t>(claimed);
        if (claimed < 0 || length > frameLimit_) {
            Subcontract.clear();
            return claimed < 0 ? Outcome::NegativeLength : Outcome::TooLong;
        }
        // The frame is not complete yet; it stays, header included, for the next read.
        if (rest.size() - headerSize < length) break;
        auto payload = PasswordHelper::DecodeDES(rest.substr(headerSize, length), cipher_.key, cipher_.iv);
        rest.remove_prefix(headerSize + length);
        onUnpacked(std::move(payload).value_or(std::string(undecipherable)));
    }
    // rest points into Subcontract, so the used bytes may go only after the loop. With 50 held and
    // 10 left over, the first 40 are erased.
    Subcontract.erase(0, Subcontract.size() - rest.size());
    return Outcome::Fine;
}

}  // namespace vexa
