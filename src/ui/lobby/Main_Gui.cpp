/*
 * Connects the lobby's buttons to the other screens and writes the player's balances, header and
 * notices. onStart binds the buttons in groups, and their handlers reach the other screens through
 * uiHub(). Screens that take the lobby's place are opened by a cross-fade, while popups are shown
 * with the lobby left open. Each frame goes to the chest countdown, and Show and Close also switch
 * the background and the effects.
 */
#include "ui/lobby/Main_Gui.h"

#include <fmt/format.h>

#include "data/store/LocalStore_Saves.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/chat/Chat_Gui.h"
#include "lobby/event/Celebration_Gui.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/mail/Email_Gui.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "lobby/profile/PlayerTexts.h"
#include "lobby/ranking/Rank_Gui.h"
#include "lobby/shop/ConversionCode_Gui.h"
#include "lobby/shop/InApp_Gui.h"
#include "lobby/signin/Sign_Gui.h"
#include "lobby/tracks/BattleGift_Gui.h"
#include "lobby/tracks/MedalManager.h"
#include "lobby/tracks/Medal_Gui.h"
#include "net/NetManager.h"
#include "net/protocol/PlayerRecords.h"
#include "setup/Level_Manager.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "setup/levels/Level_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/settings/Settings_Gui.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"

namespace vexa {

namespace {

using Front = WhichGuiIsOpen;

// Records the new front screen before the hub starts the change from the lobby to it.
void crossFade(BaseManager& to, Front front) {
    uiHub().SetWhichGuiIsOpen(front);
    uiHub().OpenPanel(*uiHub().main_Gui, to);
}

// The lobby is not closed, so it needs no reopening when the popup goes.
void popUp(BaseManager& popup, Front front) {
    uiHub().SetWhichGuiIsOpen(front);
    popup.Show();
}

void openShopAt(ShopTab tab) {
    // The tab is chosen before the shop opens, so it is already set when the shop is shown.
    uiHub().inApp_Gui->CurrcyTab = tab;
    crossFade(*uiHub().inApp_Gui, Front::InApp_Gui);
}

}  // namespace

VEXA_COMPONENT(Main_Gui, playLevels_Btn, playCustom_Btn, playMultiplayer_Btn, upgradeStatsValues_Btn, settings_Btn,
               leaderboard_Btn, inApp_Btn, Medal_Btn, Union_Btn, Task_Btn, Coin_Btn, Diamond_Btn, Email_Btn, Chat_Btn,
               PlayerInfo_Btn, ConversionCode_Btn, BattleScore_Btn, Celebration_Btn, Head_Image, Text_Coin,
               Text_Diamond, Text_Nick, SeasonTime, rank_txt, emailRed, unionRed, CanUp, RedPoint, GameBg, EffObj, boxs,
               BoxLook, Grid1, Grid2, Grid3, LookTime, BoxImg, BoxName, tip, LookButton, canvas_Loading);

void Main_Gui::onStart() {
    uiHub().upgradeStatsValues_Gui->init();
    bindModes();
    bindFullScreens();
    bindPopups();
    // Besides binding, this draws the chest row for the first time, so the hub's BoxManager must
    // be available by now.
    bindChests();
}

void Main_Gui::onUpdate() {
    CountOpenTime();
}

void Main_Gui::bindModes() {
    bindClick(*playLevels_Btn, [] { crossFade(*uiHub().level_Gui, Front::Level_Gui); });
    bindClick(*playCustom_Btn, [] {
        // The mode has to be set first: the set-up reads it to decide on controls, placement areas
        // and design.
        uiHub().level_Manager->gameMode = GameMode::Custom;
        uiHub().OpenSetUpArmy();
        uiHub().level_Manager->ResetArmyUsedValues();
    });
    bindClick(*playMultiplayer_Btn, [] {
        uiHub().SetWhichGuiIsOpen(Front::MultiplayerConnect_Gui);
        // This also sets the multiplayer mode and clears the last match before the used army
        // values are reset.
        uiHub().CheckCanPlayMultiplayer();
        uiHub().level_Manager->ResetArmyUsedValues();
    });
}

void Main_Gui::bindFullScreens() {
    bindClick(*upgradeStatsValues_Btn,
              [] { crossFade(*uiHub().upgradeStatsValues_Gui, Front::UpgradeStatsValues_Gui); });
    bindClick(*inApp_Btn, [] { crossFade(*uiHub().inApp_Gui, Front::InApp_Gui); });
    bindClick(*Coin_Btn, [] { openShopAt(ShopTab::Coins); });
    bindClick(*Diamond_Btn, [] { openShopAt(ShopTab::Diamonds); });
    bindClick(*Medal_Btn, [] { crossFade(*uiHub().Medal_Gui, Front::Medal_Gui); });
    bindClick(*Union_Btn, [this] {
        crossFade(*uiHub().union_Gui, Front::Unoin_Gui);
        // Opening the guild screen counts as having seen its news, so the red dot goes out.
        setRedPoint("union", false);
    });
}

void Main_Gui::bindPopups() {
    bindClick(*settings_Btn, [] { popUp(*uiHub().settings_Gui, Front::Settings_Gui); });
    bindClick(*leaderboard_Btn, [] { popUp(*uiHub().rank_Gui, Front::LeaderBoard_Gui); });
    bindClick(*ConversionCode_Btn, [] { popUp(*uiHub().code_Gui, Front::ConversionCode_Gui); });
    bindClick(*PlayerInfo_Btn, [] {
        // The profile is asked for at each opening, with the user id from the local store, and the
        // popup is shown right after the request.
        uiHub().netManager->getPlayerInfoReq(LocalStore_Saves::LoadUserId());
        popUp(*uiHub().player_Gui, Front::PlayerInfo_Gui);
    });
    bindClick(*Email_Btn, [] {
        uiHub().SetWhichGuiIsOpen(Front::Email_Gui);
        // Mail and chat are entered through their own Open instead of Show, which is why popUp is
        // not used for them.
        uiHub().email_Gui->Open();
    });
    bindClick(*Chat_Btn, [] {
        uiHub().SetWhichGuiIsOpen(Front::Chat_Gui);
        uiHub().chat_Gui->Open();
    });
    bindClick(*BattleScore_Btn, [] { uiHub().battlegift_Gui->Show(); });
    Task_Btn->onClick.set([] { popUp(*uiHub().sign_Gui, Front::Task_Gui); });
    Celebration_Btn->onClick.set([] { uiHub().celebration_Gui->Show(); });
}

// The balances are read again at each showing, so coins or diamonds changed on another screen are
// right on return.
void Main_Gui::Show() {
    BaseManager::Show();
    RefeshUI();
    GameBg->setActive(true);
    EffObj->setActive(true);
}

void Main_Gui::Close() {
    BaseManager::Close();
    // Background and effects are separate objects that the base class is not told about, so they
    // are switched by hand here and in Show.
    GameBg->setActive(false);
    EffObj->setActive(false);
}

void Main_Gui::RefeshUI() {
    Text_Coin->text = std::to_string(LocalStore_Saves::LoadCoins());
    // The diamonds are the value that the local store calls consumables.
    Text_Diamond->text = std::to_string(LocalStore_Saves::LoadConsumables());
}

// Fills the header from the server's record, except for the season line, which takes its days from
// medalManager: 12 days left read "赛季剩余时间:12天".
void Main_Gui::RefeshUI(const pb::PlayerInfo& info) {
    Text_Nick->text = info.nickName;
    Head_Image->setSprite(propIcon(info.headId));
    showScore(*rank_txt, info.battleScore);
    SeasonTime->text = fmt::format("赛季剩余时间:{}天", uiHub().medalManager->getRemainDay());
}

void Main_Gui::RefreshChat(int Type, std::string content) {
    // The channel number is part of the picture's path, so type 2 loads "Chat/2"; a new channel
    // needs a picture of that name.
    Chat_Btn->object().at<Image>("TabImage").setSprite(fmt::format("Chat/{}", Type));
    Chat_Btn->object().at<Text>("Text").text = std::move(content);
}

// A name other than these two changes nothing.
void Main_Gui::setRedPoint(std::string_view button, bool isShow) {
    if (button == "email") emailRed->setActive(isShow);
    if (button == "union") unionRed->setActive(isShow);
}

}  // namespace vexa
