/*
 * Sorts the reward rows into two tracks by level, and derives the season's remaining days and the
 * elite track's state.
 */
#include "lobby/tracks/MedalManager.h"

#include <chrono>

#include "data/store/LocalStore_Saves.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(MedalManager);

void MedalManager::SetMedalInfos(const std::vector<pb::PlayerMonthCardRewardsInfo>& infos) {
    medalInfos_normal.clear();
    medalInfos_VIP.clear();
    for (const pb::PlayerMonthCardRewardsInfo& info : infos) {
        // A row of any other type is dropped, and of two rows for the same day the first stays.
        if (info.Type == normalTrack) medalInfos_normal.emplace(info.Day, info);
        if (info.Type == eliteTrack) medalInfos_VIP.emplace(info.Day, info);
    }
}

int MedalManager::getRemainDay(std::time_t now) {
    std::tm today{};
    localtime_r(&now, &today);
    // `tm_year` counts from 1900 and `tm_mon` from 0; `last` accounts for leap years.
    const auto monthEnd = std::chrono::year(today.tm_year + 1900) / (today.tm_mon + 1) / std::chrono::last;
    // On 30 April this is 30 - 30 + 1 = 1, so it never falls to 0.
    return int(unsigned(monthEnd.day())) - today.tm_mday + 1;
}

int MedalManager::getStars() {
    return LocalStore_Saves::LoadMedalStars();
}

bool MedalManager::isEliteOpen() {
    // `NetManager` sets `NowTime` from the server's clock, so the device's date does not decide
    // this.
    return LocalStore_Saves::MonthCardTime > LocalStore_Saves::NowTime;
}

}  // namespace vexa
