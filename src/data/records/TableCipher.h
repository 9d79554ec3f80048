// The cipher of the table files: AES-128 in ECB mode with PKCS7 padding, written as Base64. It only keeps casual
// eyes off the tables; the server trusts nothing that the client reads from them.
#pragma once

#include <string>
#include <string_view>

namespace vexa {

/// The default of the table key setting.
inline constexpr std::string_view defaultTableKey = "H*K*Wu3nq52ZeLrA";

/// Base64 on one line. Throws an Error unless the key has 16 bytes.
std::string AESEncrypt(std::string_view plainText, std::string_view key);
/// Ignores blanks and line breaks. Throws an Error for a text that is not Base64 or was not made with this key.
std::string AESDEncrypt(std::string_view base64, std::string_view key);

}  // namespace vexa
