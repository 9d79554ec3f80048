/*
 * Follows a player from the login screen into the lobby and back out, including the ways a login
 * can fail: bad text from the host, play limits for minors, a failed update and a server that is
 * gone. Many tests compare the request numbers sent; taking them empties the log, so each
 * comparison covers what happened since the last take. Tests that launch twice on one data folder
 * check what the game remembers. The last test is apart from the rest and checks the command line
 * without starting a game.
 */
#include <gmock/gmock.h>

#include "data/store/LocalStore_Saves.h"
#include "data/store/LocalStore_Settings.h"
#include "engine/core/Files.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "support/Spans.h"
#include "support/TempFolder.h"
#include "support/TimeZone.h"
#include "support/game/GameTest.h"
#include "support/game/RequestLog.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/AndroidTools.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/login/Login_Gui.h"
#include "ui/settings/Settings_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* linkLost = "长时间未执行操作或网络未连接，请重进入游戏。";

// Ends the game in the destructor, before the folder and the request log are destroyed, because
// the game may still use both.
class LoginJourney : public GameTest {
protected:
    ~LoginJourney() override { quit(); }

    // Copies the server's ports and keeps no hold on the server itself, so the settings remain
    // usable after it has gone.
    static Settings on(const StandInServer& server) {
        return {.link = {.host = "127.0.0.1", .port = server.port(), .httpPort = server.httpPort()}};
    }

    TempFolder folder;
    RequestLog requests;
};

TEST_F(LoginJourney, ANewPlayerPicksANicknameAndComesBackAsAReturningOne) {
    Player& first = launch({.dataDir = folder.path()});
    first.enterAccount("secret-account");
    first.untilShown(uiHub().login_Gui->Nick_Panel);
    first.settle();
    first.tap(uiHub().login_Gui->NickBtn);
    first.confirm();
    EXPECT_TRUE(first.shown(uiHub().login_Gui->Nick_Panel)) << "an empty nickname is refused";

    // Drops what the login has sent so far, so that the next take begins with the nickname.
    requests.take();
    first.fill(uiHub().login_Gui->NickInputField, "新兵");
    first.tap(uiHub().login_Gui->NickBtn);
    first.settle();
    EXPECT_THAT(requests.take(), ElementsAre(204, 238, 240, 240, 240, 240, 241));
    EXPECT_FALSE(uiHub().login_Gui->isShown());
    // Dividing by 60,000 compares whole minutes, which leaves room for the seconds that have
    // passed since the start.
    EXPECT_EQ(LocalStore_Saves::NowTime / 60'000, Player::startTime / 60'000);
    LocalStore_Settings::SaveMusicSetUp(false);
    // A stray preference that the next login must remove, while the nickname and the music setting
    // have to outlast it.
    preferences().setInt("Leftover", 1);

    Player& second = launch({.dataDir = folder.path()});
    second.untilLoginScreen();
    requests.take();
    second.tap(uiHub().login_Gui->AccountBtn);
    EXPECT_EQ(uiHub().login_Gui->AccountInputField->text(), "secret-account");
    second.press(Key::Enter);
    second.settle();
    std::vector<int> batch = requests.take();
    // Compares the first fourteen requests in their order and ignores later ones. A shorter batch
    // would be filled up with zeros and fail.
    batch.resize(14);
    EXPECT_THAT(batch, ElementsAre(201, 240, 240, 241, 210, 213, 215, 218, 219, 209, 228, 501, 238, 247));
    EXPECT_TRUE(uiHub().main_Gui->isShown() && !uiHub().login_Gui->isShown());
    EXPECT_EQ(preferences().getString("NickName"), "新兵");
    EXPECT_FALSE(preferences().hasKey("Leftover"));
    EXPECT_FALSE(LocalStore_Settings::LoadMusicSetUp());
    EXPECT_THAT(requests.text(), Not(HasSubstr("secret-account")));
}

TEST_F(LoginJourney, TheLateAnswerToALoginSentTwiceLeavesTheLobbyOpen) {
    Player& player = launch();
    player.logIn();
    // Sends the same login again when the lobby is already open. Its answer must not cover or
    // close the lobby.
    uiHub().netManager->loginReq(LoginType::Account, "test", Player::usualAccount, std::nullopt);
    player.settle();
    EXPECT_TRUE(player.canTap("playLevels_Btn"));
}

TEST_F(LoginJourney, ANewAccountThatOvertakesAReturningOneIsAskedItsNickname) {
    Player& player = launch();
    // The result is not needed. The call makes the usual account known to the server, so that it
    // counts as the returning one.
    player.id();
    player.untilLoginScreen();
    player.run(3);
    // Both requests go out without waiting for an answer in between. The later one is for the new
    // account, so the game must end up asking for a nickname.
    for (const char* account : {Player::usualAccount, "newcomer"})
        uiHub().netManager->loginReq(LoginType::Account, "test", account, std::nullopt);
    player.settle();
    EXPECT_TRUE(player.canTap(uiHub().login_Gui->NickBtn));
}

TEST_F(LoginJourney, LoggingOutRestartsTheGameWithOneOfEverything) {
    Player& player = launchOn("bilibili");
    player.logIn();
    // The number of root objects is the measure for duplicates: anything kept through the restart
    // and created again would raise it.
    const std::size_t roots = world().roots().size();
    uiHub().settings_Gui->Show();
    player.tap(uiHub().settings_Gui->soundon_Toggle);
    // Stops the clock by hand, so that the 1 found after logging out shows that the restart sets
    // it going again.
    gameClock().timeScale = 0;
    player.tap(uiHub().settings_Gui->logoutBtn);
    player.until([] { return world().sceneName() == "LoadingScene"; });
    EXPECT_FALSE(NetManager::isLogin);
    EXPECT_EQ(gameClock().timeScale, 1);

    player.logIn();
    EXPECT_EQ(world().roots().size(), roots);
    EXPECT_FALSE(uiHub().settings_Gui->soundon_Toggle->isOn());
    EXPECT_FALSE(uiHub().message_Gui->isShown());
}

TEST_F(LoginJourney, TheHostsLoginTextIsCheckedAndYybLogsInByItself) {
    Player& player = launch({.dataDir = folder.path(), .host = {.channel = "yyb"}});
    player.untilLoginScreen();
    requests.take();
    // Each text falls short in its own way, such as an age without an id, an age without a value,
    // an id given twice or an age that is no number. None may lead to a request.
    for (const char* text : {"", "age:20", "id:a,age", "id:a,id:b", "id:a,age:old"}) AndroidTools::LoginCallbake(text);
    EXPECT_THAT(requests.take(), ElementsAre());
    EXPECT_TRUE(player.sees("年龄信息有误"));
    player.confirm();
    player.logIn();
    requests.take();
    // This text is well formed, but the player is already logged in, so it is ignored.
    AndroidTools::LoginCallbake("id:other");
    EXPECT_THAT(requests.take(), ElementsAre());

    // The same data folder now holds an earlier login, so this launch gets in without any input.
    launch({.dataDir = folder.path(), .host = {.channel = "yyb"}}).until([] { return NetManager::isLogin; });
}

TEST_F(LoginJourney, MinorsAreStoppedByTheDailyLimitAndAtElevenAtNight) {
    // The limits go by local time, so the device's zone is fixed for the whole test.
    const TimeZone device(TimeZone::china);
    const struct {
        const char* age;
        int playedToday;
        std::int64_t afterNoon;
        // Play time is in seconds, and the 17 seconds run below tip the balance: 5390 passes the
        // 5400 of a working day, and 10790 passes the 10800 of a day off. Four days on is such a
        // day, so 5390 is fine there. Ten hours after noon is still allowed and eleven is not,
        // while an 18-year-old meets neither limit.
        const char* notice;
    } cases[] = {
        {"17", 5390, 0, "工作日每日在线时长不得超过1.5小时"},
        {"17", 5000, 10 * hour, nullptr},
        {"17", 0, 11 * hour, "工作日"},
        {"18", 20000, 11 * hour, nullptr},
        {"17", 5390, 4 * 24 * hour, nullptr},
        {"17", 10790, 4 * 24 * hour, "法定节假日每日在线时长不得超过3小时"},
    };
    for (const auto& [age, playedToday, afterNoon, notice] : cases) {
        SCOPED_TRACE(testing::Message() << age << " " << playedToday << " " << afterNoon / hour);
        Player& player = launchOn("oppo");
        player.server().advance(afterNoon);
        player.server().setPlayedToday(player.id(), playedToday);
        player.enterAccount(Player::usualAccount, age);
        player.run(17);
        ASSERT_EQ(uiHub().message_Gui->isShown(), notice != nullptr);
        if (!notice) continue;
        EXPECT_TRUE(player.sees(notice));
        player.tap(uiHub().message_Gui->ok_Btn);
        EXPECT_TRUE(engine().quitting());
    }
    // Ends the last game while the time zone is still set, as the local zone object goes before
    // the fixture does.
    quit();
}

TEST_F(LoginJourney, AnUpdateIsInstalledOnlyAfterAGoodDownload) {
    const std::string package = folder.path() + "/new.apk";
    // The good path comes last because the rounds share a folder: its package would otherwise
    // still be there when a failed download is checked for leaving none.
    for (const std::string path :
         {"/missing.apk", "file:///etc/passwd", "http://127.0.0.1:99999999999/x", "/game.apk"}) {
        SCOPED_TRACE(path);
        Player& player = launch({.dataDir = folder.path()});
        const std::string good = player.server().serveFile("/game.apk", std::string(300'000, 'v'));
        // A path with a leading slash replaces the last part of the served address, so /game.apk
        // gives the good address again. The other two are passed on as they are.
        player.server().demandUpdate(path.starts_with('/') ? good.substr(0, good.rfind('/')) + path : path);
        if (path != "/game.apk") {
            player.untilText("更新下载失败");
            EXPECT_FALSE(readFile(package));
            continue;
        }
        player.until([] { return engine().quitting(); });
        EXPECT_EQ(readFile(package), std::string(300'000, 'v'));
        EXPECT_THAT(requests.text(), HasSubstr("300000 bytes"));
        EXPECT_FALSE(uiHub().login_Gui->isloading);
    }
}

TEST_F(LoginJourney, AServerThatIsDownEndsTheGameWithADialogThatCannotBeDismissed) {
    // The server is a temporary that is gone by the end of this line, so the game is given ports
    // where it no longer answers.
    const Settings settings = on(StandInServer());
    Player& player = launch(settings);
    player.worthWaitingOn = [] { return true; };
    player.untilText(linkLost, 600);
    player.press(Key::Escape);
    player.step();
    EXPECT_TRUE(player.sees(linkLost));
    EXPECT_EQ(uiHub().netManager->ip, "");
    player.tap(uiHub().message_Gui->ok_Btn);
    EXPECT_TRUE(engine().quitting());
}

TEST_F(LoginJourney, AHostNameThatCannotBeLookedUpBringsTheSameDialog) {
    // The empty part between the two dots makes this an invalid host name, so the lookup fails
    // before there is a server to connect to.
    Player& player = launch({.link = {.host = "no..name"}});
    player.worthWaitingOn = [] { return true; };
    player.untilText(linkLost, 600);
}

TEST_F(LoginJourney, AServerThatDiesInABattleIsNoticedByTheNextRequest) {
    // Held in an optional so that the test can destroy it in the middle of the battle.
    std::optional<StandInServer> server(std::in_place);
    // This server is the test's own, so the returning account has to be added by hand before the
    // login.
    server->player(Player::usualAccount, "常胜将军");
    Player& player = launch(on(*server));
    player.logIn();
    EXPECT_THAT(uiHub().netManager->ip, HasSubstr("127.0.0.1"));
    uiHub().level_Manager->gameMode = GameMode::Levels;
    uiHub().OpenSetUpArmy();
    player.settle();
    player.chooseUnit(Army::Camel);
    for (const float z : {-6, -2, 2, 6}) player.tapGround(-12, z);
    player.startBattle();

    server.reset();
    uiHub().netManager->waitForMessage(20'000);
    player.run(1);
    // Losing the server does not interrupt the battle. The dialog comes later, once the game has
    // something to send.
    EXPECT_FALSE(player.sees(linkLost));
    player.untilText(linkLost, 120);
    player.tap(uiHub().message_Gui->ok_Btn);
    EXPECT_TRUE(engine().quitting());
}

TEST(CommandLine, ReadsOptionsAndRefusesNonsense) {
    // Puts a program name in front, as in a real argument list. The usage text must appear exactly
    // when an exit code is returned, so an accepted line prints none.
    const auto parse = [](std::vector<const char*> arguments, Settings& settings) {
        arguments.insert(arguments.begin(), "vexa");
        testing::internal::CaptureStderr();
        const auto exitCode = parseCommandLine(int(arguments.size()), arguments.data(), settings);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("Usage") != std::string::npos, exitCode.has_value());
        return exitCode;
    };
    Settings settings;
    ASSERT_FALSE(
        parse({"--size", "1024x768", "--server", "host", "--port", "7", "--store", "IOS", "--balance"}, settings));
    EXPECT_EQ(settings.size, Vec2(1024, 768));
    // The port option affects the game connection only. The address for HTTP takes the new host
    // but keeps its port 10300.
    EXPECT_EQ(settings.link.httpUrl("/x"), "http://host:10300/x");
    EXPECT_EQ(settings.store, App_Stores::IOS);
    EXPECT_EQ(settings.mode, StartMode::Balance);

    // A port without a server is refused even though the shared settings already name a host, so
    // each command line is judged by itself. A size needs both numbers, and neither may be zero.
    const std::vector<const char*> refused[] = {
        {"--fly"},          {"--size", "12"},      {"--size", "0x0"},         {"--port", "7"},
        {"--key", "short"}, {"--store", "Corner"}, {"--profile", "--balance"}};
    for (const auto& arguments : refused) EXPECT_EQ(parse(arguments, settings), 2) << arguments[0];
}

}  // namespace
}  // namespace vexa
