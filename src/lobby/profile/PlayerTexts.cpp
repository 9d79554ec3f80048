/*
 * Turns the numbers of a player's record into display texts and sprite paths, and puts a score
 * into a digit widget.
 */
#include "lobby/profile/PlayerTexts.h"

#include "net/protocol/PlayerRecords.h"
#include "ui/widgets/DIYnumber.h"
#include "ui/widgets/GameName.h"

namespace vexa {
namespace {

constexpr int campaignLevels = 115;

std::string percentText(int part, int whole) {
    // A total of 0 gives 0% instead of a division by zero. The cast below drops the fraction: 2 of
    // 3 is 66.7 and reads 66%.
    const float percent = whole == 0 ? 0 : float(part) / float(whole) * 100;
    return std::to_string(std::int64_t(percent)) + "%";
}

}  // namespace

std::string winRateText(const pb::PlayerDataInfo& data) {
    return percentText(data.battleWinCount, data.battleTotalCount);
}

std::string passRateText(const pb::PlayerDataInfo& data) {
    return percentText(data.gameLevelMax, campaignLevels);
}

std::string jobText(int right) {
    return "【" + GameName::GetJobName(right) + "】";
}

std::string jobIcon(int right) {
    return "JobImg/" + std::to_string(right);
}

std::string guildBadge(int badge) {
    return "UnionIcon/" + std::to_string(badge);
}

void showScore(DIYnumber& digits, int score) {
    digits.num = std::to_string(score);
    digits.SetNumber();
}

}  // namespace vexa
