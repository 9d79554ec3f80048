// What one transaction wants to send. It leaves, in order, only after the commit, and not at all after a refusal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/Forward.h"

namespace vexa::server {

using LinkId = std::uint64_t;
using PlayerId = std::int64_t;

struct Parcel {
    LinkId link = 0;
    std::string payload;    // An encoded envelope.
    bool endsLink = false;  // The link closes once this is written.
};
using Outbox = std::vector<Parcel>;

/// A reply or a broadcast, encoded in its envelope. Instantiated for every message in Service.cpp, so that the topics
/// need not compile the envelope.
template <class Message>
std::string payloadOf(Message message);

}  // namespace vexa::server
