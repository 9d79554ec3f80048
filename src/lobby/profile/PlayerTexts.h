// How a player's record reads in the profile, the chat and the guild hall.
#pragma once

#include <string>

#include "net/protocol/Forward.h"

namespace vexa {

class DIYnumber;

/// Whole percents, rounded down: of the online matches won, and of the campaign's levels passed.
std::string winRateText(const pb::PlayerDataInfo& data);
std::string passRateText(const pb::PlayerDataInfo& data);
/// The title of a guild right, in brackets.
std::string jobText(int right);
std::string jobIcon(int right);
std::string guildBadge(int badge);
void showScore(DIYnumber& digits, int score);

}  // namespace vexa
