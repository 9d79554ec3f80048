// Protocol messages, filled through their lists of fields with values that are well-formed but that no sensible peer
// would send.
#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "net/protocol/Forward.h"

namespace vexa {

enum class Oddness {
    Absent,  // Whatever may be left out is.
    Empty,   // Everything is there, and is 0 or "".
    Least,
    Most,
    /// Mostly values that mean something, so that the odd ones get past a handler's first checks.
    Mixed,
};

/// One of every kind. Mixed messages often name the `player`.
std::vector<pb::ReqProtocol> oddRequests(Random& random, Oddness style);
std::vector<pb::NotifyProtocol> oddNotifications(Random& random, Oddness style, std::int64_t player = 1);
/// Replaces the message that the envelope carries by an odd one of its kind.
void makeOdd(pb::NotifyProtocol& envelope, Random& random, Oddness style, std::int64_t player);

}  // namespace vexa
