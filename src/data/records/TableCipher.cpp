/*
 * Converts table text to and from its encrypted form with OpenSSL. Encrypting runs the cipher and
 * then encodes the bytes as text; decrypting undoes these steps in the opposite order. Both
 * directions share runCipher, whose flag picks the direction, and a failing step ends in an Error.
 */
#include "data/records/TableCipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/Error.h"

namespace vexa {

namespace {

constexpr std::size_t blockSize = 16;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string runCipher(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != blockSize) throw Error("the table key must have 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of input become 32.
    std::string output(input.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, a null context included. Final writes behind the
    // `body` bytes of Update, and when decrypting it also checks the padding, which is where a
    // wrong key usually shows.
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, bytesOf(key), nullptr, encrypt) &&
                      EVP_CipherUpdate(context.get(), roomOf(output), &body, bytesOf(input), int(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), roomOf(output) + body, &tail);
    if (!done) throw Error(encrypt ? "cannot encrypt" : "cannot decrypt: the file is damaged or the key is wrong");
    output.resize(body + tail);
    return output;
}

std::string toBase64(std::string_view bytes) {
    // Each started group of 3 bytes becomes 4 characters, and the encoder adds a closing zero: 4
    // bytes need 8 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(roomOf(text), bytesOf(bytes), int(bytes.size())));
    return text;
}

std::string fromBase64(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Each 4 characters decode to 3 bytes, padding included: "TQ==" first gives 3 bytes, of which
    // the last resize keeps 1.
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || EVP_DecodeBlock(roomOf(bytes), bytesOf(text), int(text.size())) < 0) {
        throw Error("the text is not Base64");
    }
    // The decoder turns each "=" into a zero byte.
    bytes.resize(bytes.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    return bytes;
}

}  // namespace

std::string AESEncrypt(std::string_view plainText, std::string_view key) {
    return toBase64(runCipher(plainText, key, true));
}

std::string AESDEncrypt(std::string_view base64, std::string_view key) {
    return runCipher(fromBase64(std::string(base64)), key, false);
}

}  // namespace vexa
