// The link's cipher: single DES in CBC mode with PKCS7 padding. It is what the peers speak; with a key that every
// copy of the game holds, it keeps nothing secret.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// The first eight characters of each text count. Both ends must agree; both programs take them as settings.
struct CipherSettings {
    std::string key = "7e2c3fa6";
    std::string iv = "90715320";
};

class PasswordHelper {
public:
    /// Empty if the key or the vector is too short.
    static std::optional<std::string> EncodeDES(std::string_view bytes, std::string_view key, std::string_view iv);
    /// Empty also for a wrong length or bad padding.
    static std::optional<std::string> DecodeDES(std::string_view bytes, std::string_view key, std::string_view iv);
};

}  // namespace vexa
