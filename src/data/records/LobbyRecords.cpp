/*
 * Reads a chest's contents from JSON nested as text, without checking the key, since only one is
 * listed.
 */
#include "data/records/LobbyRecords.h"

#include "data/records/JsonReader.h"

namespace vexa {

void ClientBoxInfo::setKey(std::string_view, std::string_view text) {
    Props = fromJson<std::vector<PropShowInfo>>(text);
}

}  // namespace vexa
