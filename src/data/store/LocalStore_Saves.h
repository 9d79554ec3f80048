// The player's progress in the save store: currencies, card copies, level stars and claimed chapter rewards, all a
// local copy of what the server owns. Four further values live in memory only.
#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>
#include <vector>

#include "net/protocol/Forward.h"

namespace vexa {

class LocalStore_Saves {
public:
    /// The client's copy of the server clock. This and the other times are milliseconds since 1970.
    static inline std::int64_t NowTime = 0;
    static inline std::int64_t UserId = 0;
    static inline std::int64_t RegisterTime = 0;
    /// The month card is active while this lies after `NowTime`.
    static inline std::int64_t MonthCardTime = 0;

    static std::int64_t LoadNowTime() { return NowTime; }
    static std::int64_t LoadUserId() { return UserId; }

    /// Creates the missing keys and saves.
    static void Saves_Creation();

    // Currencies. `Re...` replaces the count and `Save...` adds to it. Consumables are diamonds.

    static void ReCoins(int count);
    static void ReConsumables(int count);
    static void ReGoldBar(int count);
    static void ReWhiteExp(int count);
    static void ReBlueExp(int count);
    static void ReCardCount(std::string_view kind, int count);
    static void SaveCoins(int change);
    static void SaveConsumables(int change);
    static int LoadCoins();
    static int LoadConsumables();
    static int LoadGoldBar();
    /// Takes the server's totals, never a list of rewards.
    static void SavePropDatas(const std::vector<pb::Prop>& props);

    // Levels

    static void SaveLevelDatas(const std::vector<pb::PlayerGameLevelGradeInfo>& grades);
    /// Stars never fall.
    static void SaveLevelStarts(int id, int stars);
    static int LoadLevelStarts(int id);
    static void SaveLevelRewardsGet(const std::vector<pb::PlayerMissionStatus>& missions);
    /// Chapter c's star reward is mission c + 1.
    static bool LoadLevelRewardsGet(int missionId);

    static void SaveMedalStars(int stars);
    static int LoadMedalStars();
    static void SaveNickName(std::string_view name);

    // First-run marks

    static void SaveRunOnlyOnce(bool pending);
    static bool LoadRunOnlyOnce();
    static void SaveDateInstallation(std::time_t time);
    static void CreateTermsAccepted();
    static void SaveTermsAccepted(bool accepted);
};

}  // namespace vexa
