/*
 * Fills the profile from a server response and sends changes of name and picture to the server.
 * refreshPlayerInfo draws what belongs to the player, while the picture choices are rebuilt
 * whenever onEnable runs. Confirming a change sends the request and hides its panel; the shown
 * name and picture stay as they are until refreshPlayerInfo runs again.
 */
#include "lobby/profile/PlayerInfo_Gui.h"

#include "data/records/Army.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "lobby/profile/PlayerTexts.h"
#include "net/NetManager.h"
#include "net/protocol/PlayerMessages.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"

namespace vexa {

VEXA_COMPONENT(PlayerInfo_Gui, ChangeHeadBtn, ChangeNameBtn, ChangeHeadImg, ChangeNameImg, ChangeHeadPanel,
               ChangeNamePanel, GetNewName, YesBtn, NoBtn, CloseBtn, Rank, UnionIcon, JobIcon, PlayerId, UnionName,
               JobName, noGuild, I_MulCount, I_MulRate, I_MulPerfec, I_PassRate, I_RankHighest, I_LvlStart, I_HadArmy,
               I_ArmyLvl, HeadImg);

void PlayerInfo_Gui::onStart() {
    bindClick(*ChangeHeadBtn, [this] { ChangeHeadPanel->setActive(true); });
    bindClick(*ChangeNameBtn, [this] { ChangeNamePanel->setActive(true); });
    bindClick(*YesBtn, [this] {
        uiHub().netManager->ChangePlayerNameReq(GetNewName->text());
        ChangeNamePanel->setActive(false);
    });
    bindBack(*NoBtn, [this] { ChangeNamePanel->setActive(false); });
    bindBack(*CloseBtn, [this] { Close(); });
}

// The back key may close it with a panel open, and the next profile may be someone else's.
void PlayerInfo_Gui::Close() {
    BaseManager::Close();
    ChangeHeadPanel->setActive(false);
    ChangeNamePanel->setActive(false);
}

void PlayerInfo_Gui::refreshPlayerInfo(const pb::GetPlayerInfoResp& resp, bool own) {
    // Marks and buttons must agree. On someone else's profile the marks vanish, while the buttons
    // are merely disabled, because they also display the picture and the name.
    ChangeHeadImg->setActive(own);
    ChangeNameImg->setActive(own);
    ChangeHeadBtn->interactable = ChangeNameBtn->interactable = own;

    const pb::PlayerInfo& player = resp.playerInfo;
    ChangeHeadBtn->object().require<Image>().setSprite(propIcon(player.headId));
    ChangeNameBtn->object().require<Text>().text = player.nickName;
    PlayerId->text = "ID:" + std::to_string(player.userId);
    showScore(*Rank, player.battleScore);
    showGuild(resp);
    showStatistics(resp.playerDataInfo);
}

void PlayerInfo_Gui::showGuild(const pb::GetPlayerInfoResp& resp) {
    // A guild id of 0 means that the player has no guild.
    const bool inGuild = *resp.playerInfo.guildId != 0;
    // Set in both directions each time, because the same widgets serve one profile after another.
    for (GameObject* part : {&UnionIcon->object(), &UnionName->object(), &JobIcon->object(), &JobName->object()}) {
        part->setActive(inGuild);
    }
    noGuild->setActive(!inGuild);
    // The guild widgets keep their former contents from here on, which does not show while they
    // are hidden.
    if (!inGuild) return;
    UnionIcon->setSprite(guildBadge(resp.guildHeadId));
    UnionName->text = *resp.guildName;
    JobIcon->setSprite(jobIcon(resp.guildRight));
    JobName->text = jobText(resp.guildRight);
}

void PlayerInfo_Gui::showStatistics(const pb::PlayerDataInfo& data) {
    I_MulCount->text = std::to_string(data.battleWinCount);
    I_MulRate->text = winRateText(data);
    I_MulPerfec->text = std::to_string(data.battlePerfectWinCount);
    I_PassRate->text = passRateText(data);
    I_RankHighest->text = std::to_string(data.battleScoreMax);
    I_LvlStart->text = std::to_string(data.gameLevelTotalStar);
    I_HadArmy->text = std::to_string(data.cardTotalCount);
    I_ArmyLvl->text = std::to_string(data.cardTotalLevel);
}

void PlayerInfo_Gui::ClearHeadImg() {
    clearRows(HeadImgList);
}

void PlayerInfo_Gui::ReflashHeadImg() {
    // onEnable comes here again and again, so the old rows must go first or the choices would pile
    // up.
    ClearHeadImg();
    // Walks the ids upward from Man and stops at the first one that isArmyId rejects, so a gap in
    // the ids would end the list there. The same number picks the icon and goes out in the
    // request.
    for (int head = int(Army::Man); isArmyId(head); ++head) {
        // Rows are numbered by their distance from None: an id three above it becomes Head3.
        HeadImgList.emplace_back(&addRow(*HeadImg, "Head" + std::to_string(head - int(Army::None))));
        const GameObject& choice = HeadImgList.back()->child(0);
        choice.require<Image>().setSprite(propIcon(head));
        // `head` is captured by value, since the loop has long moved on when the button is
        // pressed.
        bindClick(choice.require<Button>(), [this, head] {
            uiHub().netManager->changePlayerHeadReq(head);
            ChangeHeadPanel->setActive(false);
        });
    }
}

}  // namespace vexa
