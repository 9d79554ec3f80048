// The data of the medal track, a pass whose season is the calendar month: every 10 stars make a level, and each level
// has a reward on the normal track and one on the elite track.
#pragma once

#include <ctime>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "net/protocol/LobbyRecords.h"

namespace vexa {

class MedalManager : public Component {
public:
    /// The rows by their `Day`, which is the level.
    using Track = std::map<int, pb::PlayerMonthCardRewardsInfo>;

    /// A row's `Type`.
    static constexpr int normalTrack = 1, eliteTrack = 2;
    static constexpr int starsPerLevel = 10;

    void SetMedalInfos(const std::vector<pb::PlayerMonthCardRewardsInfo>& infos);
    const Track& getNormalMedalInfos() const { return medalInfos_normal; }
    const Track& getVIPMedalInfos() const { return medalInfos_VIP; }

    /// The days left in the month by the device's calendar, today included.
    static int getRemainDay(std::time_t now = std::time(nullptr));
    static int getStars();
    static int getLevels() { return getStars() / starsPerLevel; }
    /// The stars within the present level.
    static int getAccordStars() { return getStars() % starsPerLevel; }
    static bool IsStarsEnough(int day) { return getLevels() >= day; }
    /// While the player holds a month card.
    static bool isEliteOpen();

private:
    Track medalInfos_normal, medalInfos_VIP;
};

}  // namespace vexa
