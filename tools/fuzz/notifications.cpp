/*
 * Feeds raw bytes to the notification decoder and its round-trip check.
 */
#include "Fuzz.h"
#include "net/protocol/Envelopes.h"

VEXA_FUZZ_TARGET(bytes) {
    vexa::fuzz::checkEnvelope(bytes, vexa::pb::decodeNotification);
}
