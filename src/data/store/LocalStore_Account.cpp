/*
 * Keeps the account's facts in the preferences, each under a fixed key. Account_Creation gives the
 * basic keys an empty or zero value if they are missing, and the Save and Load methods then work
 * on one key each. Of these methods only Account_Creation calls save() itself; the others just set
 * or get a value.
 */
#include "data/store/LocalStore_Account.h"

#include "data/records/Army.h"
#include "data/records/JsonReader.h"
#include "data/store/StoreKeys.h"
#include "engine/core/Log.h"

namespace vexa {

namespace {

constexpr std::string_view createdKey = "AccountCreated";
constexpr std::string_view userNameKey = "UserName";
// Created with an empty text; no method of this class sets it.
constexpr std::string_view passwordKey = "Password";
constexpr std::string_view rankingKey = "Ranking";
constexpr std::string_view guildKey = "GuildID";
constexpr std::string_view headKey = "HeadID";

}  // namespace

void LocalStore_Account::Account_Creation() {
    bool allNew = store::create(createdKey, 0);
    // `&=` does not short-circuit, so a key that exists does not keep the later ones from being
    // created.
    for (std::string_view key : {store::nickNameKey, userNameKey, passwordKey}) allNew &= store::create(key, "");
    if (!allNew) return;
    log::info("LocalStore Account Created");
    preferences().save();
}

void LocalStore_Account::SaveAccountCreated(bool created) {
    store::saveSwitch(createdKey, created);
}

bool LocalStore_Account::LoadAccountCreated() {
    return store::loadSwitch(createdKey);
}

void LocalStore_Account::SaveNickName(std::string_view name) {
    preferences().setString(store::nickNameKey, name);
}

std::string LocalStore_Account::LoadNickName() {
    return preferences().getString(store::nickNameKey);
}

void LocalStore_Account::SaveUserName(std::string_view name) {
    preferences().setString(userNameKey, name);
}

std::string LocalStore_Account::LoadUsername() {
    return preferences().getString(userNameKey);
}

void LocalStore_Account::SaveRanking(int score) {
    preferences().setInt(rankingKey, score);
}

int LocalStore_Account::LoadRanking() {
    return preferences().getInt(rankingKey);
}

void LocalStore_Account::SaveGuildID(std::int64_t id) {
    // Decimal text keeps all 64 bits of the id.
    preferences().setString(guildKey, std::to_string(id));
}

std::int64_t LocalStore_Account::LoadGuildID() {
    // A text that does not parse as a number reads as 0, which means no guild.
    return parseNumber<std::int64_t>(preferences().getString(guildKey)).value_or(0);
}

void LocalStore_Account::SaveHeadID(std::int64_t id) {
    preferences().setInt(headKey, int(id));
}

std::int64_t LocalStore_Account::LoadHeadID() {
    // Until an avatar has been saved, the portrait is that of the unit Man.
    return preferences().getInt(headKey, int(Army::Man));
}

}  // namespace vexa
