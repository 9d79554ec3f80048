// From a fresh link to the lobby: version check and update, login, nickname, and the play-time limit for minors.
#include <ctime>

#include "data/records/JsonReader.h"
#include "data/store/LocalStore_Account.h"
#include "data/store/LocalStore_Saves.h"
#include "data/store/LocalStore_Settings.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Engine.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "net/LinkSettings.h"
#include "net/NetManager.h"
#include "net/link/HttpHelper.h"
#include "net/protocol/Envelopes.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/loading/Loading_Gui.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/lobby/Main_GuidePanel.h"
#include "ui/login/Login_Gui.h"

namespace vexa {
namespace {

// A login that states no age counts as 20, which is above 18, so checkAddiction leaves that player
// alone.
constexpr int adultAge = 18, assumedAge = 20;
// In seconds: 1.5 hours on a work day and 3 hours on a holiday, the same figures as in the
// messages shown.
constexpr std::int64_t workDaySeconds = 5400, holidaySeconds = 10800;
// Compared with a local hour from 0 to 23: 22:59 is still allowed and 23:00 is not.
constexpr int curfewHour = 23;

// Three outcomes: no dictionary or no "age" entry gives the assumed 20, "16" gives 16, and text
// that is not a number gives no value, which makes loginReq refuse.
std::optional<int> ageIn(const std::optional<TextDictionary>& dic) {
    const std::string* text = dic ? findText(*dic, "age") : nullptr;
    return text ? parseNumber<int>(*text) : assumedAge;
}

// Uses the device's time zone. localtime_r fills the caller's struct, not a shared static one.
int localHour(std::int64_t milliseconds) {
    const std::time_t time = milliseconds / 1000;
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_hour;
}

}  // namespace

void NetManager::versionReq() {
    Packet(pb::makeRequest(
        pb::VersionReq{LinkSettings::current().appVersion, AndroidTools::channel, std::string("100000")}));
}

// The login screen starts only once the version is accepted; otherwise the update runs and ends in
// a reload.
void NetManager::versionResp(const pb::VersionResp& resp) {
    resp.needUpdate ? restart("DownLoadApk", DownLoadApk(*resp.Url)) : uiHub().login_Gui->Init();
}

// The url is taken by value because the coroutine is suspended between frames and outlives the
// caller's argument.
Sequence NetManager::DownLoadApk(std::string url) {
    const HttpCall download = HttpHelper::Get(url);
    do {
        // Waits a frame before each look, so that the download does not block the screen. Progress
        // is logged only when it has changed.
        co_await nextFrame();
        if (download.progress() != processNum) log::debug("{}", download.progress() * 100);
        processNum = download.progress();
    } while (!download.done());

    const std::string path = engine().dataFolder() + "/new.apk";
    try {
        if (!download.error().empty()) throw Error(download.error());
        // With an empty folder the path would be "/new.apk" at the root, so this is checked before
        // writing. Throwing brings the failures together in one message, after which the player
        // reloads.
        if (engine().dataFolder().empty()) throw Error("there is no data folder");
        writeFile(path, download.body());
    } catch (const Error& error) {
        log::debug("error:{}", error.what());
        uiHub().message_Gui->OpenOKMessage("更新下载失败，请稍后重新进入游戏。", [this] { reload(); });
        co_return;
    }
    AndroidTools::InstallApk(path);
    reload();
}

void NetManager::loginReq(LoginType type, const std::string& channel, const std::string& ThirdID,
                          const std::optional<TextDictionary>& dic) {
    const std::optional<int> stated = ageIn(dic);
    // Comes before any state is changed or sent, so a refused login leaves the earlier age and
    // account id in place.
    if (!stated) return uiHub().message_Gui->OpenOKMessage("年龄信息有误，请重新登录。");
    // Both values outlive the request: age decides whether checkAddiction applies, and accountid
    // goes into later orders.
    age = *stated;
    accountid = ThirdID;
    uiHub().login_Gui->LoadingImgAnimation_Open();
    Packet(pb::makeRequest(pb::LoginReq{.Type = int(type),
                                        .phoneId = LinkSettings::current().deviceId,
                                        .thirdID = ThirdID,
                                        .channelId = channel,
                                        .Version = AndroidTools::GetVersionName(),
                                        .extInfo = getExpInfo(dic)}));
}

std::string NetManager::getExpInfo(const std::optional<TextDictionary>& dic) {
    return dic ? dic2json(*dic) : "";
}

void NetManager::loginResp(const pb::LoginResp& resp) {
    const pb::PlayerInfo& player = resp.Player;
    if (player.userId == 0) return log::error("A login reply without a player was dropped");

    // Read before the preferences can be wiped below, and written back afterwards, so that these
    // two settings survive a change of account.
    const bool sound = LocalStore_Settings::LoadSoundSetUp(), music = LocalStore_Settings::LoadMusicSetUp();
    // Must come before SavePlayerInfo, which overwrites the stored id compared here and writes the
    // new player's values.
    if (player.userId != LocalStore_Saves::UserId) preferences().deleteAll();
    SavePlayerInfo(player);
    isNew = player.isNew;
    if (isNew) {
        // A new player starts with empty preferences even when the id matches the stored one.
        preferences().deleteAll();
        uiHub().loading_Gui->PopClose();  // Raised if another account's login was answered just before.
        uiHub().login_Gui->ShowNick();
        uiHub().mainGuidePanel->object().setActive(true);
    } else {
        // A login that was sent twice is answered twice, and nothing would lift the overlay from the lobby.
        if (uiHub().login_Gui->isloading) uiHub().loading_Gui->Show();
        requestRankings(2);
    }
    LocalStore_Settings::SaveMusicSetUp(music);
    LocalStore_Settings::SaveSoundSetUp(sound);

    isHoliday = resp.dayType;
    // Without dataInfo the earlier onlineTime stays in use.
    if (resp.dataInfo) onlineTime = resp.dataInfo->onlineTime;
    loginTime = std::int64_t(gameClock().realNow());
    // A second login would otherwise leave two repeating checks running.
    cancelInvoke("checkAddiction");
    invokeRepeating("checkAddiction", 1, 5, [this] { checkAddiction(); });

    getPlayerTreasureQueueReq();
    getPlayerGameLevelGradeInfoReq();
    getPlayerMissionInfoReq();
    getPlayerMonthCardRewardsInfoReq();
    getShopItemInfoReq();
    getPlayerPropListReq();
    getAllEmailInfoReq();
    getPlayerGuildInfoReq();
    // For a returning player, the reply to this request is what takes down the loading overlay, by
    // way of closeLoading.
    getPlayerInfoReq(player.userId);
    getPlayerSignInfoReq();
    isLogin = true;
    AndroidTools::UploadRole(std::to_string(player.userId), player.nickName);
}

// Keeps the two copies of the id equal. It must be given only the player's own data, because it
// replaces the account's stored values.
void NetManager::SavePlayerInfo(const pb::PlayerInfo& info) {
    UserId = LocalStore_Saves::UserId = info.userId;
    LocalStore_Account::SaveRanking(info.battleScore);
    LocalStore_Account::SaveGuildID(info.guildId);
    LocalStore_Account::SaveHeadID(info.headId);
    LocalStore_Saves::SaveNickName(info.nickName);
    LocalStore_Saves::RegisterTime = info.createTime;
}

// Types count from 1: a value of 2 asks for player lists 1 and 2, and the guild list is requested
// in any case.
void NetManager::requestRankings(int playerLists) {
    for (int type = 1; type <= playerLists; ++type) getPlayerRankListReq(type);
    getGuildRandListReq();
}

void NetManager::ChangePlayerNameReq(const std::string& NickName) {
    Packet(pb::makeRequest(pb::ChangePlayerNameReq{NickName}));
}

void NetManager::ChangePlayerNameResp(const pb::ChangePlayerNameResp&) {
    // Moves on directly, because closeLoading does nothing while isNew is set.
    uiHub().login_Gui->goMain();
    getPlayerInfoReq(LocalStore_Saves::UserId);
    requestRankings(4);
    AndroidTools::CreateRole(std::to_string(UserId), "test");
}

void NetManager::getPlayerInfoReq(std::int64_t playerId) {
    Packet(pb::makeRequest(pb::GetPlayerInfoReq{playerId}));
}

void NetManager::getPlayerInfoResp(const pb::GetPlayerInfoResp& resp) {
    if (resp.playerInfo.userId == 0) return log::error("A player info reply without a player was dropped");
    // The profile view shows anyone, but the main screen and the store take only the player's own
    // data; otherwise viewing someone else would replace the stored id.
    const bool own = resp.playerInfo.userId == LocalStore_Saves::UserId;
    uiHub().player_Gui->refreshPlayerInfo(resp, own);
    if (own) {
        uiHub().main_Gui->RefeshUI(resp.playerInfo);
        SavePlayerInfo(resp.playerInfo);
    }
    closeLoading();
}

void NetManager::closeLoading() {
    // A new player stays on the login screen to choose a nickname. For others this acts only while
    // the login is loading, so later info replies do not switch screens.
    if (isNew || !uiHub().login_Gui->isloading) return;
    uiHub().loading_Gui->Close();
    uiHub().login_Gui->goMain();
}

void NetManager::changePlayerHeadReq(int headId) {
    Packet(pb::makeRequest(pb::ChangePlayerHeadReq{headId}));
}

void NetManager::changePlayerHeadResp(const pb::ChangePlayerHeadResp&) {
    getPlayerInfoReq(LocalStore_Saves::UserId);
}

void NetManager::playerInfoChangeBDC(const pb::PlayerInfoChangeBDC&) {
    getPlayerInfoReq(LocalStore_Saves::UserId);
}

// Counts real time, because a battle restarts the game clock.
void NetManager::checkAddiction() {
    if (age >= adultAge) return;
    // Time played before this login plus the time since. With onlineTime 3000, loginTime 1000 and
    // a clock at 3500, it gives 5500, over the work day's 5400 but under the holiday's 10800.
    // Exactly 5400 is still allowed.
    const double played = double(onlineTime - loginTime) + gameClock().realNow();
    const bool tooLong = played > double(isHoliday ? holidaySeconds : workDaySeconds);
    // Either reason is enough: too many hours played, or the late hour.
    if (!tooLong && localHour(LocalStore_Saves::NowTime) < curfewHour) return;
    uiHub().message_Gui->OpenOKMessage(
        isHoliday ? "根据《网络游戏防沉迷系统开发标准》，未成年人法定节假日每日在线时长不得超过3小时。请明日再进行游戏"
                  : "根据《网络游戏防沉迷系统开发标准》，未成年人工作日每日在线时长不得超过1.5小时。请明日再进行游戏",
        [this] { reload(); });
}

}  // namespace vexa
