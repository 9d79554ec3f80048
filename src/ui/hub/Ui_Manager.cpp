// The hub's start-up, screen changes, back key and toasts.
#include "ui/hub/Ui_Manager.h"

#include "battle/controller/GameController.h"
#include "battle/movement/AstarManager.h"
#include "battle/result/GameOver_Gui.h"
#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Players.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Input.h"
#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/boss/Shop_Gui.h"
#include "lobby/boss/Shop_Manager.h"
#include "lobby/chat/Chat_Gui.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "lobby/event/Celebration_Gui.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/mail/EmailManager.h"
#include "lobby/mail/Email_Gui.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "lobby/ranking/Rank_Gui.h"
#include "lobby/shop/ConversionCode_Gui.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/InApp_Gui.h"
#include "lobby/shop/Pay_Gui.h"
#include "lobby/shop/ToastCustom_Gui.h"
#include "lobby/signin/Sign_Gui.h"
#include "lobby/tracks/BattleGift_Gui.h"
#include "lobby/tracks/MedalManager.h"
#include "lobby/tracks/Medal_Gui.h"
#include "net/NetManager.h"
#include "net/match/MultiplayerConnect_Gui.h"
#include "net/match/MultiplayerController.h"
#include "setup/Level_Manager.h"
#include "setup/cards/UpgradeStatsValues_Gui.h"
#include "setup/guide/GameGuideManager.h"
#include "setup/levels/LevelStats_Gui.h"
#include "setup/levels/Level_Gui.h"
#include "setup/screens/Game_Gui.h"
#include "setup/screens/InfoPanel_Manager.h"
#include "setup/screens/Pause_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/ADManger.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/hub/TopPanel_Manager.h"
#include "ui/loading/Loading_Gui.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/lobby/Main_GuidePanel.h"
#include "ui/login/Login_Gui.h"
#include "ui/settings/Settings_Gui.h"

namespace vexa {
namespace {

// Seconds for each fade of both toasts, in as well as out.
constexpr float toastFade = 0.4f;

// A toast may be opened while the previous one is still waiting to fade out. Its tweens are
// dropped first, so that they do not work against the new fade.
Tween fadeIn(CanvasGroup& group) {
    killTweens(group);
    group.alpha = 0;
    return group.fadeTo(1, toastFade).ease(Ease::OutCirc);
}

}  // namespace

VEXA_COMPONENT(Ui_Manager, game_Gui, setUpArmy_Gui, adManger, astarManager, audio_Manager, boxManager, emailManager, gc,
               iapManager, infoPanel_Manager, level_Manager, localStore_Players, medalManager, multiplayerController,
               netManager, shop_Manager, topPanel_Manager, animation_Gui, battlegift_Gui, boxopen_Gui, celebration_Gui,
               chat_Gui, code_Gui, email_Gui, GameGuidePanel, gameOver_Gui, inApp_Gui, level_Gui, loading_Gui,
               login_Gui, main_Gui, mainGuidePanel, Medal_Gui, message_Gui, multiplayerConnect_Gui, pause_Gui, pay_Gui,
               player_Gui, rank_Gui, settings_Gui, shop_Gui, sign_Gui, toastCustom_Gui, union_Gui,
               upgradeStatsValues_Gui, BoxLook, AspectRatioRects, levelStats_Gui);

void Ui_Manager::onCreate() {
    // From here on `uiHub()` reaches this hub.
    instance = this;
    InitCameras();
    ChangeCamera(CustomCameraType::Nothing);
    // Once the flag is stored as false, later starts skip this write.
    if (LocalStore_Saves::LoadRunOnlyOnce()) {
        LocalStore_Saves::SaveRunOnlyOnce(false);
        preferences().save();
    }
}

void Ui_Manager::onStart() {
    whichGuiIsOpen = WhichGuiIsOpen::CanQuit;
    // A profile or balance run must skip the loading sequence: after its delay that would hide the
    // game screen which `CheckProfileOrBalance` has shown. On a normal start the lines below run
    // before the sequence gets to its closing half.
    if (!level_Manager->IsProfile && !level_Manager->IsBalance) Loading();
    CanvasInitialize();
    SetAspectRatioRects();
    CheckProfileOrBalance();
}

void Ui_Manager::onUpdate() {
    if (input().pressed(Key::Escape)) Android_BackButton();
}

void Ui_Manager::onDestroy() {
    gameClock().timeScale = 1;  // The scene may be left in the middle of a pause.
}

void Ui_Manager::Loading() {
    restart("Loading_CR", Loading_CR());
}

// Holds the listed screens at alpha 0 for `Loading_Delay` seconds, puts them back to 1, and then
// closes those that must start hidden. The lobby is not in the list, so it keeps its alpha
// throughout.
Sequence Ui_Manager::Loading_CR() {
    const auto setAlpha = [this](float alpha) {
        const std::vector<CanvasHolder*> screens{
            settings_Gui,           level_Gui,     inApp_Gui,  Medal_Gui,
            setUpArmy_Gui,          game_Gui,      shop_Gui,   upgradeStatsValues_Gui,
            multiplayerConnect_Gui, gameOver_Gui,  pause_Gui,  message_Gui,
            toastCustom_Gui,        animation_Gui, loading_Gui};
        for (CanvasHolder* screen : screens) screen->thisCanvasGroup().alpha = alpha;
    };

    main_Gui->Show();
    loading_Gui->PopShow();
    setAlpha(0);
    co_await seconds(loading_Gui->Loading_Delay);
    setAlpha(1);

    const std::vector<BaseManager*> closed{settings_Gui, level_Gui, inApp_Gui,       Medal_Gui,    shop_Gui,
                                           gameOver_Gui, pause_Gui, toastCustom_Gui, animation_Gui};
    for (BaseManager* screen : closed) screen->Close();
    setUpArmy_Gui->SetCanvas(false);
    game_Gui->SetCanvas(false);
    // `PopClose` is the plain canvas switch, so nothing that an override of `Close` adds is run
    // here.
    upgradeStatsValues_Gui->PopClose();
    // This screen is hidden by its object's active flag, not by its canvas. That is why
    // `CloseMessage` asks `activeSelf()` and not `isShown()`.
    multiplayerConnect_Gui->object().setActive(false);
    loading_Gui->PopClose();
}

void Ui_Manager::SetAspectRatioRects() {
    for (const Ref<Rect>& rect : AspectRatioRects) SetAspectRatioSize(*rect);
}

// The layout is rebuilt first, since the width and height are read right after it. The shorter
// side wins: 300 by 200 becomes 200 by 200.
void Ui_Manager::SetAspectRatioSize(Rect& tempRect) {
    tempRect.rebuild();
    tempRect.resize(Vec2(std::min(tempRect.width(), tempRect.height())));
}

// Passes over the lobby and puts a battlefield on the screen at once. The path graph and the
// scenery must be of the same design, here Forest. If both flags are set, the profile run wins.
void Ui_Manager::CheckProfileOrBalance() {
    if (!level_Manager->IsProfile && !level_Manager->IsBalance) return;
    level_Manager->SetMenuGOs(false);
    astarManager->loadGraph(LevelDesign::Forest);
    level_Manager->IsProfile ? level_Manager->ProfileArmy() : level_Manager->SpawnBalance();
    level_Manager->SetLevelDesign(LevelDesign::Forest);
    login_Gui->PopClose();
    main_Gui->Close();
    game_Gui->SetCanvas(true);
    ChangeCamera(CustomCameraType::Best);
}

// The swap runs once the overlay is opaque, about a quarter of a second after this returns. The
// lambda holds plain references, so both screens must outlive the fade; screens that live as long
// as the scene do. The shared sequence name means that a new call takes the place of one still
// running.
void Ui_Manager::OpenPanel(BaseManager& from, BaseManager& to) {
    restart("OpenUI_CR", animation_Gui->fadeThrough([&from, &to] {
        from.Close();
        to.Show();
    }));
}

void Ui_Manager::Android_BackButton() {
    // An online set-up cannot be left with the back key, so the press is dropped without a sound.
    if (level_Manager->gameMode == GameMode::Multiplayer && setUpArmy_Gui->isShown()) return;
    using Front = WhichGuiIsOpen;
    // Read before closing, because `closeFrontScreen` may change the value and the sound below
    // depends on what was in front at the press.
    const Front front = whichGuiIsOpen;
    if (closeFrontScreen()) whichGuiIsOpen = Front::CanQuit;
    // These three sound for themselves too, as their own back buttons do.
    if (front == Front::Medal_Gui || front == Front::Unoin_Gui || front == Front::PlayerInfo_Gui) {
        audio_Manager->MenuBack();
    }
    audio_Manager->MenuBack();
}

/// True if that leaves the lobby in front.
bool Ui_Manager::closeFrontScreen() {
    using Front = WhichGuiIsOpen;
    // A profile lies over the screen that opened it, whatever the front value says.
    if (player_Gui->isShown() && !message_Gui->isShown()) {
        player_Gui->Close();
        // Closing the profile uncovers the guild or the ranking if one of them opened it, and that
        // screen then becomes the front one. With neither shown, the lobby is in front. The guild
        // is asked first in both lines.
        if (!union_Gui->isShown() && !rank_Gui->isShown()) return true;
        whichGuiIsOpen = union_Gui->isShown() ? Front::Unoin_Gui : Front::LeaderBoard_Gui;
        return false;
    }
    switch (whichGuiIsOpen) {
        // Nothing closes for these values. `Between` is set by `StartGame_CR` and `GameOverBegin`,
        // so the key cannot cut into the step into a battle or out of it.
        case Front::Between:
        case Front::Tutorial_Gui:
        case Front::CloudSave_Gui:
        case Front::Task_Gui: return false;

        case Front::CanQuit: AndroidTools::Back(); return false;
        case Front::SetUpArmy_Gui: CloseSetUpArmy(); return false;
        case Front::Game_Gui:
            // An online battle has no pause, so there the key leaves everything as it is.
            if (level_Manager->gameMode != GameMode::Multiplayer) Pause();
            return false;
        // `Resume`, like `Pause` above and the two info panels below, sets the front value itself.
        // Returning true would overwrite it with `CanQuit`.
        case Front::Pause_Gui: Resume(); return false;
        case Front::InfoBoss_Gui: CloseInfoBossPanel(); return false;
        case Front::InAppInfo_Gui: CloseInAppInfoPanel(); return false;

        // For the cases that use `OpenPanel`, the front value changes at once, while the screens
        // are swapped only when the overlay covers them.
        case Front::InApp_Gui: OpenPanel(*inApp_Gui, *main_Gui); break;
        // Both values stand for `Medal_Gui` being on the screen; `CloseInAppInfoPanel` sets this
        // one when it finds that screen shown.
        case Front::InAppSpecial_Gui:
        case Front::Medal_Gui: OpenPanel(*Medal_Gui, *main_Gui); break;
        case Front::Level_Gui: OpenPanel(*level_Gui, *main_Gui); break;
        case Front::Shop_Gui: OpenPanel(*shop_Gui, *main_Gui); break;
        case Front::UpgradeStatsValues_Gui: OpenPanel(*upgradeStatsValues_Gui, *main_Gui); break;
        case Front::LeaderBoard_Gui: OpenPanel(*rank_Gui, *main_Gui); break;
        case Front::Unoin_Gui: OpenPanel(*union_Gui, *main_Gui); break;
        case Front::Settings_Gui: settings_Gui->Close(); break;
        case Front::Email_Gui: email_Gui->Close(); break;
        case Front::PlayerInfo_Gui: player_Gui->Close(); break;
        case Front::ConversionCode_Gui: code_Gui->Close(); break;
        case Front::Message_Gui: CloseMessage(); break;
        case Front::BoxLook_Gui: BoxLook->setActive(false); break;
        case Front::Chat_Gui:
            chat_Gui->Close();
            CloseMessage();
            break;
        case Front::MultiplayerConnect_Gui:
            multiplayerConnect_Gui->object().setActive(false);
            multiplayerConnect_Gui->CancelPressed();
            break;
    }
    return true;
}

// Picks the front value from what lies under the message, the set-up before the matching screen.
// With neither shown the value is left as it is.
void Ui_Manager::CloseMessage() {
    if (setUpArmy_Gui->isShown()) {
        whichGuiIsOpen = WhichGuiIsOpen::SetUpArmy_Gui;
    } else if (multiplayerConnect_Gui->object().activeSelf()) {
        whichGuiIsOpen = WhichGuiIsOpen::MultiplayerConnect_Gui;
    }
    message_Gui->Close();
}

// The toast runs as a chain of callbacks: 0.4 s of fading in, a wait of 1.5 s, 0.4 s of fading out
// and then `Close`, about 2.3 s in all. A new message during that time starts the chain again from
// alpha 0.
void Ui_Manager::OpenToast(std::string message) {
    toastCustom_Gui->Show();
    toastCustom_Gui->toastMessage_Txt->text = std::move(message);
    fadeIn(toastCustom_Gui->thisCanvasGroup()).onComplete([this] { CloseToast(); });
}

void Ui_Manager::CloseToast() {
    // The fade ends at half alpha and `Close` hides the rest at once. The alpha left behind does
    // no harm to the next toast, since `fadeIn` sets it to 0.
    toastCustom_Gui->thisCanvasGroup().fadeTo(0.5f, toastFade).delay(1.5f).ease(Ease::InCirc).onComplete([this] {
        toastCustom_Gui->Close();
    });
}

// Works on an object and a group of its own, so it does not disturb the fade of the text toast. It
// lasts about 0.4 + 0.75 + 0.4 = 1.55 s.
void Ui_Manager::OpenToastShop() {
    toastCustom_Gui->toastShop->setActive(true);
    fadeIn(*toastCustom_Gui->toastShopCanvasGroup).onComplete([this] { CloseToastShop(); });
}

void Ui_Manager::CloseToastShop() {
    toastCustom_Gui->toastShopCanvasGroup->fadeTo(0, toastFade).delay(0.75f).ease(Ease::InCirc).onComplete([this] {
        toastCustom_Gui->toastShop->setActive(false);
    });
}

void Ui_Manager::OpenInfoBossPanel() {
    shop_Gui->infoBossPanel->setActive(true);
    whichGuiIsOpen = WhichGuiIsOpen::InfoBoss_Gui;
}

// The panel is part of the shop screen, so the front value goes back to the shop, not to the
// lobby.
void Ui_Manager::CloseInfoBossPanel() {
    shop_Gui->infoBossPanel->setActive(false);
    whichGuiIsOpen = WhichGuiIsOpen::Shop_Gui;
}

// Hides nothing: it only works out which screen is in front again, as the info can lie over
// several of them. The first match wins, so the order counts if more than one is shown. If none
// is, the value stays unchanged.
void Ui_Manager::CloseInAppInfoPanel() {
    if (inApp_Gui->isShown()) {
        whichGuiIsOpen = WhichGuiIsOpen::InApp_Gui;
    } else if (Medal_Gui->isShown()) {
        whichGuiIsOpen = WhichGuiIsOpen::InAppSpecial_Gui;
    } else if (setUpArmy_Gui->isShown()) {
        whichGuiIsOpen = WhichGuiIsOpen::SetUpArmy_Gui;
    } else if (main_Gui->isShown()) {
        whichGuiIsOpen = WhichGuiIsOpen::CanQuit;
    }
}

void Ui_Manager::SetConsumablesTexts() {
    // One stored amount is shown on three screens. Hidden ones are written too, so they are right
    // when they next appear, and an unset counter is skipped.
    for (const Ref<Text>& counter :
         {shop_Gui->consumables_Txt, upgradeStatsValues_Gui->consumables_Txt, inApp_Gui->consumables_Txt}) {
        if (counter) counter->text = std::to_string(LocalStore_Saves::LoadConsumables());
    }
}

// The preferences are saved at once, so the change does not wait for a later save. The counters
// are not refreshed here; that is the work of `SetConsumablesTexts`.
void Ui_Manager::UnlockGems(int amount, bool playSound) {
    LocalStore_Saves::SaveConsumables(amount);
    preferences().save();
    if (playSound) audio_Manager->InApp();
}

void Ui_Manager::UnlockCoins(int amount, bool playSound) {
    LocalStore_Saves::SaveCoins(amount);
    preferences().save();
    if (playSound) audio_Manager->InApp();
}

}  // namespace vexa
