// Collects the chunks of a stream into messages, each a header that starts with the body's length, then the body.
#pragma once

#include <bit>
#include <functional>
#include <string>
#include <string_view>

namespace vexa::legacy {

class SocketBuffer {
public:
    static constexpr std::size_t maxBody = 16 << 20;

    /// `complete` gets each whole message, header included.
    SocketBuffer(std::size_t headerLength, std::function<void(std::string_view)> complete,
                 std::endian lengthOrder = std::endian::little)
        : headerLength_(headerLength), complete_(std::move(complete)), lengthOrder_(lengthOrder) {}

    /// False for a negative or huge length, after which the stream makes no sense.
    bool receive(std::string_view chunk);

private:
    std::size_t headerLength_;
    std::function<void(std::string_view)> complete_;
    std::endian lengthOrder_;
    std::string pending_;
};

}  // namespace vexa::legacy
