/*
 * Looks up chest kinds and works out times and prices for the player's chest slots. The time sums
 * go through getBoxOpenTime, which measures from the stored server time, so progress and price
 * follow the same clock.
 */
#include "lobby/chests/BoxManager.h"

#include <algorithm>
#include <cmath>

#include "data/records/JsonReader.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BoxManager);

void BoxManager::InitBoxInfoJson(std::string_view json) {
    boxsInfos = fromJson<std::vector<ClientBoxInfo>>(json);
}

const ClientBoxInfo& BoxManager::GetClientBoxInfo(int id) const {
    static const ClientBoxInfo unknown;
    // Searched from the back, so that of two records with the same id the later one wins.
    const auto last = std::ranges::find(boxsInfos.rbegin(), boxsInfos.rend(), id, &ClientBoxInfo::id);
    return last == boxsInfos.rend() ? unknown : *last;
}

bool BoxManager::CanOpen(std::int64_t endTime) {
    return endTime <= LocalStore_Saves::LoadNowTime();
}

std::int64_t BoxManager::getBoxOpenTime(std::int64_t endTime) {
    // Both times come from the server. Between two that are not negative the difference cannot overflow.
    return std::max<std::int64_t>(endTime, 0) - std::max<std::int64_t>(LocalStore_Saves::LoadNowTime(), 0);
}

float BoxManager::BoxProgress(const pb::PlayerTreasureInfo& info) {
    const std::int64_t left = getBoxOpenTime(info.expectedTime);
    // The current time cancels out, leaving end minus start. With now 100, start 40 and end 160,
    // left is 60 and whole is 60 - (-60) = 120, so the result is 0.5.
    const std::int64_t whole = left - getBoxOpenTime(info.startTime);
    return left <= 0 || whole <= 0 ? 0 : float(left) / float(whole);
}

int BoxManager::GetOpenBoxDiamond(const pb::PlayerTreasureInfo& info) const {
    constexpr float minute = 60'000, steps = 10;
    const ClientBoxInfo& kind = GetClientBoxInfo(info.propId);
    if (kind.unlockTime <= 0) return 0;
    // Single precision on purpose: the price shown must round as the server's does.
    const float share = float(getBoxOpenTime(info.expectedTime)) / (float(kind.unlockTime) * minute);
    // Rounded up to whole tenths. With 25 of 60 minutes left and a price of 30, the share 0.417
    // becomes 5 steps, and the price 15.
    const float stepsLeft = std::ceil(std::clamp(share, 0.f, 1.f) * steps);
    return int(std::ceil(stepsLeft / steps * float(kind.price)));
}

}  // namespace vexa
