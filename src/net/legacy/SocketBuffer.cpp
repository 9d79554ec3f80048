/*
 * Keeps the unfinished tail between calls and cuts whole messages off its front, so one chunk may
 * complete several or none.
 */
#include "net/legacy/SocketBuffer.h"

namespace vexa::legacy {

bool SocketBuffer::receive(std::string_view chunk) {
    pending_ += chunk;
    while (pending_.size() >= headerLength_) {
        std::size_t body = 0;
        // Takes the most significant byte first: little-endian 2C 01 00 00 is read from index 3
        // down and gives 300.
        for (int i = 0; i < 4; ++i)
            body = body << 8 | static_cast<unsigned char>(pending_[lengthOrder_ == std::endian::big ? i : 3 - i]);
        if (body > maxBody) {
            pending_.clear();
            return false;
        }
        const std::size_t whole = headerLength_ + body;
        if (pending_.size() < whole) break;
        complete_(std::string_view(pending_).substr(0, whole));
        pending_.erase(0, whole);
    }
    return true;
}

}  // namespace vexa::legacy
