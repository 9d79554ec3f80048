// An analytics hook and the text for sharing a won level. The game calls neither.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace vexa {

class CustomEventsManager {
public:
    /// Hears each event's name and its "level_id". The events go nowhere unless a service listens here.
    static inline Event<std::string_view, std::string_view> sent;

    static void Send_LevelWon(int levelID) { sent("Unique_Level_Won", "ID_" + std::to_string(levelID)); }
    static void Send_LevelLost(int levelID) { sent("Unique_Level_Lost", "ID_" + std::to_string(levelID)); }
};

class ShareManager : public Component {
public:
    void Share(int score) { score_ = score; }
    std::string BuildMessage() const;

private:
    int score_ = 0;
};

}  // namespace vexa
