#include <vector>

#include "Fuzz.h"
#include "net/protocol/PackageExample.h"

namespace {

using vexa::PackageExample;

/// Up to the first impossible length.
std::vector<std::string> payloadsOf(std::string_view stream, std::size_t blockSize) {
    PackageExample frames;
    std::vector<std::string> payloads;
    const auto keep = [&](std::string payload) { payloads.push_back(std::move(payload)); };
    for (std::size_t at = 0; at < stream.size(); at += blockSize) {
        if (frames.Unpack(stream.substr(at, blockSize), keep) != PackageExample::Outcome::Fine) break;
    }
    return payloads;
}

}  // namespace

// The first byte is the size of a read, and the rest is the stream.
VEXA_FUZZ_TARGET(bytes) {
    if (bytes.empty()) return;
    const std::size_t blockSize = std::uint8_t(bytes[0]) + 1;
    const std::string_view stream = bytes.substr(1);
    vexa::fuzz::require(payloadsOf(stream, blockSize) == payloadsOf(stream, stream.size()),
                        "it does not matter how the stream is cut");
    PackageExample().Pack(stream, [&](const std::string& frame) {
        vexa::fuzz::require(payloadsOf(frame, blockSize) == std::vector{std::string(stream)}, "a frame unpacks");
    });
}
