// A player's profile: picture, name, guild and statistics. Whoever shows it also asks the server for the player.
// On the own profile the name and the picture can be changed.
#pragma once

#include <vector>

#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class DIYnumber;
class Image;
class InputField;
class Text;

class PlayerInfo_Gui : public BaseManager {
public:
    /// These two also carry the picture and the name.
    Ref<Button> ChangeHeadBtn, ChangeNameBtn;
    /// The edit marks.
    Ref<GameObject> ChangeHeadImg, ChangeNameImg;
    Ref<GameObject> ChangeHeadPanel, ChangeNamePanel;
    Ref<InputField> GetNewName;
    Ref<Button> YesBtn, NoBtn, CloseBtn;
    Ref<DIYnumber> Rank;
    Ref<Image> UnionIcon, JobIcon;
    Ref<Text> PlayerId, UnionName, JobName;
    Ref<GameObject> noGuild;
    Ref<Text> I_MulCount, I_MulRate, I_MulPerfec, I_PassRate, I_RankHighest, I_LvlStart, I_HadArmy, I_ArmyLvl;
    /// The template of a choice; its first child has the picture and the button.
    Ref<GameObject> HeadImg;

    void onEnable() override { ReflashHeadImg(); }
    void onStart() override;
    void Close() override;

    void refreshPlayerInfo(const pb::GetPlayerInfoResp& resp, bool own);

private:
    void showGuild(const pb::GetPlayerInfoResp& resp);
    void showStatistics(const pb::PlayerDataInfo& data);
    void ReflashHeadImg();
    void ClearHeadImg();

    std::vector<Ref<GameObject>> HeadImgList;
};

}  // namespace vexa
