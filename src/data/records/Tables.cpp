/*
 * Turns an encrypted resource into plain JSON for a callback and adds the table's name to an Error
 * from any step.
 */
#include "data/records/Tables.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"

namespace vexa {

void handOverTable(std::string_view table, std::string_view key, const std::function<void(std::string_view)>& owner) {
    try {
        const auto cipherText = resources::tryRead(fmt::format("{}.txt", table));
        if (!cipherText) throw Error("the file is missing");
        // The decrypted text is a temporary that dies after this call, so `owner` must not keep
        // the view.
        owner(AESDEncrypt(*cipherText, key));
    } catch (const Error& error) {
        throw ContentError(fmt::format("table {}: {}", table, error.what()));
    }
}

}  // namespace vexa
