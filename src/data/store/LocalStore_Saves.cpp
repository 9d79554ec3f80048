/*
 * Mirrors the player's progress from the server in the preferences, next to a few first-run marks.
 * Three methods take whole lists from the server and file each entry under a key derived from its
 * prop, level or mission id. Totals overwrite what is stored, so the same list can arrive twice
 * without harm, while SaveCoins and SaveConsumables add a change through one clamping helper. Only
 * Saves_Creation calls save(); the other methods just set or get values.
 */
#include "data/store/LocalStore_Saves.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <limits>

#include "data/records/LevelValues.h"
#include "data/records/PropIds.h"
#include "data/store/StoreKeys.h"
#include "engine/core/Log.h"
#include "net/protocol/LobbyRecords.h"

namespace vexa {

namespace {

constexpr std::string_view coinsKey = "Coins";
constexpr std::string_view diamondsKey = "Consumables";
constexpr std::string_view goldBarKey = "GoldBar";
constexpr std::string_view medalStarsKey = "MedalStars";
constexpr std::string_view runOnlyOnceKey = "RunOnlyOnce";
constexpr std::string_view installationKey = "DateInstallation";
constexpr std::string_view termsKey = "TermsAccepted";

// The card range runs from Army::Man to this id, which leaves room for units that the enum does
// not name yet.
constexpr int lastCardId = 49999;
// Chapter 1's star reward is mission 2, so lower mission ids belong to no chapter and are skipped.
constexpr int firstChapterMission = 2;

std::string starsKey(int levelId) {
    return fmt::format("level{}", levelId);
}

std::string chapterRewardKey(int missionId) {
    // The key carries the chapter, not the mission: mission 3 is kept as "LevelRewardsGet2".
    return fmt::format("LevelRewardsGet{}", missionId - 1);
}

void add(std::string_view key, int change) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits cannot overflow before the clamp: 2147483647 + 1 stays at 2147483647.
    const std::int64_t sum = std::int64_t(preferences().getInt(key)) + change;
    preferences().setInt(key, int(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

/// A card that this version does not know yet is kept under its number.
std::string cardName(int id) {
    const std::string_view name = enumName(Army(id));
    return name.empty() ? std::to_string(id) : std::string(name);
}

}  // namespace

void LocalStore_Saves::Saves_Creation() {
    store::create(diamondsKey, 0);
    store::create("BestScore", 0);
    store::create("LevelsCompleted", 0);
    // Starts as 1, so LoadRunOnlyOnce is true until SaveRunOnlyOnce(false) is called.
    store::create(runOnlyOnceKey, 1);
    // SaveDateInstallation overwrites, so this check is what keeps the first date through later
    // starts.
    if (!preferences().hasKey(installationKey)) SaveDateInstallation(std::time(nullptr));
    log::info("LocalStore Saves Created");
    preferences().save();
}

void LocalStore_Saves::ReCoins(int count) {
    preferences().setInt(coinsKey, count);
}

void LocalStore_Saves::ReConsumables(int count) {
    preferences().setInt(diamondsKey, count);
}

void LocalStore_Saves::ReGoldBar(int count) {
    preferences().setInt(goldBarKey, count);
}

void LocalStore_Saves::ReWhiteExp(int count) {
    preferences().setInt("WhiteExp", count);
}

void LocalStore_Saves::ReBlueExp(int count) {
    preferences().setInt("BlueExp", count);
}

void LocalStore_Saves::ReCardCount(std::string_view kind, int count) {
    preferences().setInt(store::cardCountKey(kind), count);
}

void LocalStore_Saves::SaveCoins(int change) {
    add(coinsKey, change);
}

void LocalStore_Saves::SaveConsumables(int change) {
    add(diamondsKey, change);
}

int LocalStore_Saves::LoadCoins() {
    return preferences().getInt(coinsKey);
}

int LocalStore_Saves::LoadConsumables() {
    return preferences().getInt(diamondsKey);
}

int LocalStore_Saves::LoadGoldBar() {
    return preferences().getInt(goldBarKey);
}

void LocalStore_Saves::SavePropDatas(const std::vector<pb::Prop>& props) {
    for (const pb::Prop& prop : props) {
        switch (prop.Id) {
            case int(Currency::Coin): ReCoins(prop.Num); break;
            case int(Currency::Diamond): ReConsumables(prop.Num); break;
            case int(Currency::GoldBar): ReGoldBar(prop.Num); break;
            case int(Exp::WhiteExp): ReWhiteExp(prop.Num); break;
            case int(Exp::BlueExp): ReBlueExp(prop.Num); break;
            // The month card brings an end time instead of a count. It stays in memory, so it is 0
            // in each new run until the server's list arrives.
            case monthCardId: MonthCardTime = prop.expireDate; break;
            default:
                // Other ids, such as chests and random cards, are ignored. A card 40099 that has
                // no name is counted under "40099Count".
                if (prop.Id >= int(Army::Man) && prop.Id <= lastCardId) ReCardCount(cardName(prop.Id), prop.Num);
        }
    }
}

void LocalStore_Saves::SaveLevelDatas(const std::vector<pb::PlayerGameLevelGradeInfo>& grades) {
    constexpr int starLimit = 1000;  // Keeps the sums of stars in range.
    // Three stars for level 5 of chapter 2 go to the key "level35". A grade whose level is unknown
    // has the id 0 and ends up under "level0", apart from the real levels.
    for (const auto& grade : grades)
        SaveLevelStarts(levelId(grade.gameLevelType, grade.gameLevelId), std::clamp(grade.starCount, 0, starLimit));
}

void LocalStore_Saves::SaveLevelStarts(int id, int stars) {
    const int stored = LoadLevelStarts(id);
    // A stored 2 stays when 1 arrives. A stored value above maxStars cannot be a real result, so
    // it gives way even to a lower one: 7 becomes 1.
    if (stored < stars || stored > maxStars) preferences().setInt(starsKey(id), stars);
}

int LocalStore_Saves::LoadLevelStarts(int id) {
    return preferences().getInt(starsKey(id));
}

void LocalStore_Saves::SaveLevelRewardsGet(const std::vector<pb::PlayerMissionStatus>& missions) {
    for (const auto& mission : missions) {
        if (mission.missionId < firstChapterMission) continue;
        // Writes false as well as true, so a claim is cleared when the server reports the mission
        // as not completed.
        store::saveSwitch(chapterRewardKey(mission.missionId), mission.Completed);
    }
}

// Takes the mission id, not the chapter. Going through the same key helper as the saving side
// makes both meet at one entry.
bool LocalStore_Saves::LoadLevelRewardsGet(int missionId) {
    return store::loadSwitch(chapterRewardKey(missionId));
}

void LocalStore_Saves::SaveMedalStars(int stars) {
    preferences().setInt(medalStarsKey, stars);
}

int LocalStore_Saves::LoadMedalStars() {
    return preferences().getInt(medalStarsKey);
}

// Uses the same key as LocalStore_Account::SaveNickName, so a name saved through one class is read
// through the other.
void LocalStore_Saves::SaveNickName(std::string_view name) {
    preferences().setString(store::nickNameKey, name);
}

void LocalStore_Saves::SaveRunOnlyOnce(bool pending) {
    store::saveSwitch(runOnlyOnceKey, pending);
}

bool LocalStore_Saves::LoadRunOnlyOnce() {
    return store::loadSwitch(runOnlyOnceKey);
}

void LocalStore_Saves::SaveDateInstallation(std::time_t time) {
    // Stored as readable text in the device's time zone, not as a number.
    preferences().setString(installationKey, fmt::format("{:%c}", fmt::localtime(time)));
}

void LocalStore_Saves::CreateTermsAccepted() {
    // This mark is not among those of Saves_Creation, so it exists only after this call or
    // SaveTermsAccepted.
    store::create(termsKey, 0);
}

void LocalStore_Saves::SaveTermsAccepted(bool accepted) {
    store::saveSwitch(termsKey, accepted);
}

}  // namespace vexa
