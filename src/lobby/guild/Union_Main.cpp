/*
 * Lets a player look for a guild and apply, or fill in the form for a new one. Enabling the view
 * shows the stored currencies, asks for recommendations and opens the join tab. Guild lists enter
 * through `refreshJoinView`, which replaces all rows. The row whose button was pressed last is
 * remembered in `curJoinBtn`, so that `DisJoinBtn` can mark it as applied for.
 */
#include "lobby/guild/Union_Main.h"

#include "data/store/LocalStore_Saves.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/guild/GuildRows.h"
#include "lobby/profile/PlayerTexts.h"
#include "net/NetManager.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(Union_Main, Back_Btn, Coin, Diamond, Join, Create, JoinPanel, CreatePanel, FindidInput, Random_Btn,
               Find_Btn, list, UnionItem, noGuilds, NameInput, DeclarationInput, BadgeItem1, BadgeItem2, BadgeItem3,
               BadgeItem4, badgePreview, Create_Btn);

void Union_Main::onCreate() {
    bindTab(*Join, *JoinPanel);
    bindTab(*Create, *CreatePanel);
    // The button and the submit event share this handler, which reads the field at the time of the
    // search.
    const auto search = [this] { uiHub().netManager->searchGuildReq(FindidInput->text()); };
    bindClick(*Find_Btn, search);
    FindidInput->onSubmit.add([search](const std::string&) { search(); });
    bindClick(*Random_Btn, [] { uiHub().netManager->getRecommendGuildReq(); });
    bindCreatePage();
}

void Union_Main::bindCreatePage() {
    Create->onValueChanged.add([this](bool on) {
        // Opening the create tab goes back to the first badge a moment later.
        if (on) restart("lateCreate", switchOnSoon(BadgeItem1));
    });
    int badge = 0;
    for (Toggle* choice : {&*BadgeItem1, &*BadgeItem2, &*BadgeItem3, &*BadgeItem4}) {
        // Each toggle's image shows only while it is on. Switching off stops there, so only the
        // newly chosen badge sets `curBadge` and the preview; the third toggle, for instance, sets
        // 3.
        choice->onValueChanged.add([this, choice, number = ++badge](bool on) {
            choice->object().require<Image>().setEnabled(on);
            if (!on) return;
            curBadge = number;
            badgePreview->setSprite(guildBadge(number));
        });
    }
    bindClick(*Create_Btn,
              [this] { uiHub().netManager->createGuildReq(NameInput->text(), DeclarationInput->text(), curBadge); });
}

void Union_Main::onEnable() {
    RefeshUI();
    uiHub().netManager->getRecommendGuildReq();
    restart("lateEnable", switchOnSoon(Join));
}

void Union_Main::refreshJoinView(const std::vector<pb::GuildInfo>& guilds) {
    noGuilds->setActive(guilds.empty());
    clearRows(UnionItems);
    for (const pb::GuildInfo& guild : guilds) {
        auto& row = addRow(*UnionItem, std::to_string(guild.guildId)).require<UnionItemInfo>();
        UnionItems.emplace_back(&row);
        row.show(guild);
        // The id is copied because `guild` belongs to the caller's list. The button is remembered
        // before the question opens, and the request goes out only on Yes.
        bindClick(*row.JoinBtn, [this, button = row.JoinBtn, id = guild.guildId] {
            curJoinBtn = button;
            uiHub().message_Gui->OpenYesNoMessage("是否申请加入公会", [id] { uiHub().netManager->joinGuildReq(id); });
        });
    }
    list->scrollToTop();
}

void Union_Main::DisJoinBtn() {
    // Empty before the first press, and a rebuilt list removes the old buttons.
    if (!curJoinBtn) return;
    curJoinBtn->interactable = false;
    curJoinBtn->object().at<Text>("Text").text = "已申请";
}

void Union_Main::RefeshUI() {
    Coin->text = std::to_string(LocalStore_Saves::LoadCoins());
    Diamond->text = std::to_string(LocalStore_Saves::LoadConsumables());
}

}  // namespace vexa
