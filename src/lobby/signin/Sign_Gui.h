// The daily sign-in. Days are taken in order: one a day for free, and after that further ones for diamonds. The
// server keeps the state and charges the diamonds; this only draws its list of days.
#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "net/protocol/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;

class Sign_Gui : public BaseManager {
public:
    /// The mission whose reward is today's sign-in.
    static constexpr int missionId = 1;

    std::vector<pb::PlayerSignInfo> RewardInfos;
    std::vector<Ref<GameObject>> InfoObjs;

    /// The template of a day.
    Ref<GameObject> RewardItem;
    /// The look of the day that can be claimed or made up.
    Sprite Get_Img;
    Ref<Button> back_Btn;

    void onCreate() override;
    void Show() override;

    /// `IsSign`: today's reward is taken.
    void refresh(bool IsSign);

private:
    GameObject& addDay(const pb::PlayerSignInfo& day);
    void offerDay(const GameObject& item, bool asMakeUp) const;
};

}  // namespace vexa
