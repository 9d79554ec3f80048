// The hub of the main scene: every manager and screen reaches the others through its fields. It also switches
// screens, answers the back key, and drives a battle from the set-up screen to the result and back.
// Its source is split by topic, one Ui_Manager_*.cpp for each section below.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/cameras/CameraSwitch.h"
#include "ui/hub/WhichGuiIsOpen.h"

namespace vexa {

enum class BattleResult;
enum class LevelDesign;
enum class PlaceAction;

class ADManger;
class Animation_Gui;
class AstarManager;
class Audio_Manager;
class BaseManager;
class BattleGift_Gui;
class BoxManager;
class BoxOpen_Gui;
class Celebration_Gui;
class Chat_Gui;
class ConversionCode_Gui;
class EmailManager;
class Email_Gui;
class GameController;
class GameGuideManager;
class GameOver_Gui;
class Image;
class InAppManager;
class InApp_Gui;
class InfoPanel_Manager;
class LevelStats_Gui;
class Level_Gui;
class Level_Manager;
class Loading_Gui;
class LocalStore_Players;
class Login_Gui;
class Main_Gui;
class Main_GuidePanel;
class MedalManager;
class Medal_Gui;
class Message_Gui;
class MultiplayerConnect_Gui;
class MultiplayerController;
class NetManager;
class Pause_Gui;
class Pay_Gui;
class PlayerInfo_Gui;
class Rank_Gui;
class Rect;
class Settings_Gui;
class Shop_Gui;
class Shop_Manager;
class Sign_Gui;
class ToastCustom_Gui;
class TopPanel_Manager;
class Union_Gui;
class UpgradeStatsValues_Gui;

class Ui_Manager : public CameraSwitch {
public:
    /// Empty outside the main scene.
    static inline Ref<Ui_Manager> instance;

    Ref<ADManger> adManger;
    Ref<AstarManager> astarManager;
    Ref<Audio_Manager> audio_Manager;
    Ref<BoxManager> boxManager;
    Ref<EmailManager> emailManager;
    Ref<GameController> gc;
    Ref<InAppManager> iapManager;
    Ref<InfoPanel_Manager> infoPanel_Manager;
    Ref<Level_Manager> level_Manager;
    Ref<LocalStore_Players> localStore_Players;
    Ref<MedalManager> medalManager;
    Ref<MultiplayerController> multiplayerController;
    Ref<NetManager> netManager;
    Ref<Shop_Manager> shop_Manager;
    Ref<TopPanel_Manager> topPanel_Manager;

    Ref<Animation_Gui> animation_Gui;
    Ref<BattleGift_Gui> battlegift_Gui;
    Ref<BoxOpen_Gui> boxopen_Gui;
    Ref<Celebration_Gui> celebration_Gui;
    Ref<Chat_Gui> chat_Gui;
    Ref<ConversionCode_Gui> code_Gui;
    Ref<Email_Gui> email_Gui;
    Ref<GameGuideManager> GameGuidePanel;
    Ref<GameOver_Gui> gameOver_Gui;
    Ref<InApp_Gui> inApp_Gui;
    Ref<Level_Gui> level_Gui;
    Ref<Loading_Gui> loading_Gui;
    Ref<Login_Gui> login_Gui;
    Ref<Main_Gui> main_Gui;
    Ref<Main_GuidePanel> mainGuidePanel;
    Ref<vexa::Medal_Gui> Medal_Gui;
    Ref<Message_Gui> message_Gui;
    Ref<MultiplayerConnect_Gui> multiplayerConnect_Gui;
    Ref<Pause_Gui> pause_Gui;
    Ref<Pay_Gui> pay_Gui;
    Ref<PlayerInfo_Gui> player_Gui;
    Ref<Rank_Gui> rank_Gui;
    Ref<Settings_Gui> settings_Gui;
    Ref<Shop_Gui> shop_Gui;
    Ref<Sign_Gui> sign_Gui;
    Ref<ToastCustom_Gui> toastCustom_Gui;
    Ref<Union_Gui> union_Gui;
    Ref<UpgradeStatsValues_Gui> upgradeStatsValues_Gui;
    /// The lobby's chest detail panel.
    Ref<GameObject> BoxLook;
    /// Made square at start.
    std::vector<Ref<Rect>> AspectRatioRects;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    // Screens

    WhichGuiIsOpen whichGuiIsOpen = WhichGuiIsOpen::CanQuit;

    void SetWhichGuiIsOpen(WhichGuiIsOpen guiIsOpen) { whichGuiIsOpen = guiIsOpen; }
    /// Swaps two screens behind a fade. The caller sets the front value.
    void OpenPanel(BaseManager& from, BaseManager& to);
    void Android_BackButton();
    void CloseMessage();
    void OpenToast(std::string message);
    void OpenToastShop();
    void OpenInfoBossPanel();
    void CloseInfoBossPanel();
    void CloseInAppInfoPanel();
    void SetConsumablesTexts();
    void UnlockGems(int amount, bool playSound);
    void UnlockCoins(int amount, bool playSound);

    // Army set-up. Set `Level_Manager::gameMode` before opening it.

    void OpenSetUpArmy();
    void CloseSetUpArmy();
    void SetAvailableTexts();
    void SetAvailableGoldTextsMultiplayer();
    void SetArmiesTextsMultiplayer();
    void SetArmiesGoldCustom(int tempPrice, PlaceAction tempAction, float xPosition);
    void PlaceRemoveArmy();
    void SetPlaceRemoveImg(PlaceAction tempAction);
    void NextLevel();
    void PreviousLevel();
    void PlayFirstIncompleteLevel();
    bool CheckCanStartLevel(int targetIndex) const;
    void CheckCanOpenLockPanel();
    void ResetArmies();
    void CheckCanStartGame();

    // Battle flow

    /// The seconds left of an online battle, and its full length.
    int GameTime = 0, FillGameTime = 0;

    void StartGame();
    void Pause();
    void Resume();
    void Surrender();
    void OpenSurrenderPanel();
    void CloseSurrenderPanel();
    void MainMenu();
    void Restart();
    void GameOverBegin();
    void SetConsumablesReward(BattleResult tempResult);
    /// Starts the clock of an online battle at `GameTime`.
    void Gamecount_down();

    // Online readiness

    /// From the step into an online battle until the next online set-up opens. Meanwhile the opponent's placements
    /// and readiness are ignored.
    bool multiplayerStarted = false;
    /// The seconds that the set-up countdown shows next.
    int Multiplayer = 0;

    void CheckCanPlayMultiplayer();
    /// The names are those of team 1 and team 2; `tempIsPlayer` tells whether the local player is team 1.
    void OpenMultiplayerSetupArmy(std::string playerName, std::string enemyName, bool tempIsPlayer,
                                  LevelDesign environment, int time);
    bool isOpeningOnlineSetUp() const;
    void MultiplayerPlayerReady();
    void MultiplayerEnemyReady();
    void MultiplayerEnemyClearAmy();
    void OpenMultiplayerConnectInstantly();

    // Spare operations, which no screen uses at present

    /// Empty unless a scene has such a grid.
    Ref<LevelStats_Gui> levelStats_Gui;
    std::vector<Ref<Image>> ResultImages;

    void OpenInAppInfoPanel() { whichGuiIsOpen = WhichGuiIsOpen::InAppInfo_Gui; }
    void SetCanvasLoading(bool state);
    /// Turns a rectangle's offsets into anchors, so that it scales with its parent.
    static void SetAnchors(Rect& tempRect);
    void LevelStats_Initialize();
    void SetLevelsStats();
    void BattleCompletedFadeOut();
    void FailBuyShop(Image& tempImage);
    void CheckUpgradeDone(bool upgradeDone, Image* tempImage);
    /// Swaps the children "Main_Panel" and "Info_Panel", after a moment.
    Sequence SetInfoState(Ref<GameObject> tempTransform, bool openState);
    /// Abandons an online match for the lobby.
    void Disconnected();

private:
    void Loading();
    Sequence Loading_CR();
    void SetAspectRatioRects();
    static void SetAspectRatioSize(Rect& tempRect);
    void CheckProfileOrBalance();
    bool closeFrontScreen();
    void CloseToast();
    void CloseToastShop();

    void CanvasInitialize();
    void SetUpArmyPanel();
    void OpenSetUpArmyPanel();
    void CloseSetUpArmyPanel();
    void openPlacementAreas();
    void loadLevel();
    void SetLevelButtons();
    void levelChanged();
    void ResetPlaceRemoveBtn();
    void ResetBlueArmyGoldCustom();
    void ResetRedArmyGoldCustom();
    void leaveField();
    void refuse(std::string reason);

    void bindBattleButtons();
    Sequence StartGame_CR();
    void StartGameMode();
    /// Leaves the pause, with the weapons still silent.
    void RestartPause();
    void GameOverEnd();
    void Restart_GameMode();
    void ReceiveGame_Time();
    void GameSetTime(int time, int filltime);
    Sequence keepBattleTime();
    void timeOut();
    void stopBattleClock();

    /// The seconds that the server gave the online battle; nothing until it has said so.
    std::optional<int> battleSeconds_;

    void Receive_Time();
    void ReadyMultiplayer();
    void ResetReadyMultiplayer();
    void startIfBothReady();
    Sequence MultiplayerStartGame();
};

/// Throws outside the main scene.
inline Ui_Manager& uiHub() {
    return *Ui_Manager::instance;
}

}  // namespace vexa
