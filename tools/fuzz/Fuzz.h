// What the fuzz targets share. A target may refuse its input with the reader's own error, and fails by crashing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/records/JsonValue.h"
#include "net/protocol/Codec.h"

namespace vexa::fuzz {

// Aborts instead of throwing, so no handler in a target or in the code it calls can swallow a
// broken promise, and the check stays in builds that compile assert out.
inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Only the first decode may refuse the bytes. Everything after it stands outside the try, so a
// DecodeError on bytes that encode itself wrote is a crash, not a refusal.
template <class Decode>
void checkEnvelope(std::string_view bytes, Decode decode) {
    decltype(decode(bytes)) envelope;
    try {
        envelope = decode(bytes);
    } catch (const pb::DecodeError&) {
        return;
    }
    // The input itself is not compared, because two byte strings can decode to the same message.
    // Encoding once gives a form that must then survive decode and encode unchanged.
    const std::string written = pb::encode(envelope);
    require(pb::encode(decode(written)) == written, "what was written reads back the same");
    require(JsonValue::parse(pb::toJson(envelope)).kind == JsonValue::Kind::Object, "the log's line is JSON");
}

}  // namespace vexa::fuzz

/// Defines the target: `VEXA_FUZZ_TARGET(bytes) { ... }`.
#define VEXA_FUZZ_TARGET(bytes)                                                         \
    static void tryInput(std::string_view bytes);                                       \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        tryInput({reinterpret_cast<const char*>(data), size});                          \
        return 0;                                                                       \
    }                                                                                   \
    static void tryInput(std::string_view bytes)
