/*
 * Checks that encryption gives back its input, then parses the bytes as a table and reads the
 * result into five record types.
 */
#include "data/records/Tables.h"

#include "Fuzz.h"
#include "data/records/ArmyRecord.h"
#include "data/records/LevelValues.h"
#include "data/records/LobbyRecords.h"

namespace {

using namespace vexa;

// Catches the error for each record type by itself, so a table that one type refuses is still
// tried with the others.
template <class Record>
void readTable(const JsonValue& json) {
    try {
        std::vector<Record> records;
        readJson(json, records);
    } catch (const Error&) {
        return;
    }
}

}  // namespace

// The bytes are tried as a table's file, and as the JSON inside that of each table.
VEXA_FUZZ_TARGET(bytes) {
    fuzz::require(AESDEncrypt(AESEncrypt(bytes, defaultTableKey), defaultTableKey) == bytes, "a table decrypts");
    JsonValue json;
    try {
        // An opening bracket marks plain JSON; other input, even when empty, goes through
        // decryption first.
        const bool plain = bytes.starts_with('[');
        json = JsonValue::parse(plain ? std::string(bytes) : AESDEncrypt(bytes, defaultTableKey));
    } catch (const Error&) {
        return;
    }
    readTable<ArmyRecord>(json);
    readTable<LevelValues>(json);
    readTable<ClientBoxInfo>(json);
    readTable<DiamondShowInfo>(json);
    readTable<BattleGiftInfo>(json);
}
