// The framing stage of one link. A frame is the length of its ciphertext in four big-endian bytes, then that
// ciphertext, which holds one envelope.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "net/protocol/PasswordHelper.h"

namespace vexa {

class PackageExample {
public:
    using Receiver = std::function<void(std::string)>;

    static constexpr std::size_t defaultFrameLimit = 16 << 20;
    /// Stands in for a frame that does not decrypt. It decodes as no envelope.
    static constexpr std::string_view undecipherable = "\x01";

    enum class Outcome {
        Fine,
        NegativeLength,  // The rest of the block was dropped.
        TooLong,         // The link must end.
    };

    explicit PackageExample(CipherSettings cipher = {}, std::size_t frameLimit = defaultFrameLimit);

    /// Enciphers and frames one encoded envelope. A failure is logged and hands on nothing. Safe on any thread.
    void Pack(std::string_view payload, const Receiver& onPacked) const;
    /// Takes the bytes of one read and hands on, deciphered, each frame that they complete.
    Outcome Unpack(std::string_view block, const Receiver& onUnpacked);

private:
    CipherSettings cipher_;
    std::size_t frameLimit_;
    std::string Subcontract;  // The incomplete frame that the last read ended with.
};

}  // namespace vexa
