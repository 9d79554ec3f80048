/*
 * Runs the link's cipher through OpenSSL. Both public methods hand their arguments to transform
 * and differ only in the direction flag, so a change there affects sending and receiving alike.
 */
#include "net/protocol/PasswordHelper.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace vexa {
namespace {

constexpr std::size_t blockSize = 8;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Rejects a short key or vector first, because OpenSSL reads eight bytes from the vector's pointer
// without knowing its length.
std::optional<std::string> transform(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() < blockSize || iv.size() < blockSize) return std::nullopt;
    // Triple DES with one key three times is single DES, and needs no legacy provider.
    const std::string single(key.substr(0, blockSize));
    const std::string tripled = single + single + single;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds one to eight bytes, so two spare blocks are enough: 16 bytes of input become
    // 24, in a buffer of 32.
    std::string output(input.size() + 2 * blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The order matters: Final writes behind what Update produced, and when deciphering it is the
    // step that finds bad padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, bytesOf(tripled), bytesOf(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail)) {
        // OpenSSL queues errors per thread; left there, this one could be taken for the failure of
        // a later call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::optional<std::string> PasswordHelper::EncodeDES(std::string_view bytes, std::string_view key,
                                                     std::string_view iv) {
    return transform(bytes, key, iv, true);
}

std::optional<std::string> PasswordHelper::DecodeDES(std::string_view bytes, std::string_view key,
                                                     std::string_view iv) {
    return transform(bytes, key, iv, false);
}

}  // namespace vexa
