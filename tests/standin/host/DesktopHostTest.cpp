// The desktop host's panels. Its payments are played through in the shop's journeys.
#include "standin/host/DesktopHost.h"

#include "engine/scene/Clock.h"
#include "net/NetManager.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/ADManger.h"
#include "ui/host/AndroidTools.h"

namespace vexa {
namespace {

using DesktopHostTest = GameTest;

TEST_F(DesktopHostTest, RefusesAccountsThatWouldBreakTheLoginText) {
    Player& player = launchOn("vivo");
    // The second account holds a comma and a colon at once, so inside a text of comma-separated
    // name:value pairs it would read as a further field called age.
    for (const auto& [account, complaint] : {std::pair("", "账号不能为空"), {"a,age:30", "账号不能包含逗号或冒号"}}) {
        player.enterAccount(account);
        player.untilText(complaint);
        player.confirm();
        EXPECT_FALSE(NetManager::isLogin);
    }
}

TEST_F(DesktopHostTest, ForgetsTheAccountOnLogout) {
    const TempFolder folder;
    // Both launches share these settings, and so one data folder. An account still stored after
    // the logout would be found there by the second launch.
    const Settings settings{.dataDir = folder.path(), .host = {.channel = "yyb"}};
    launch(settings).logIn();
    AndroidTools::LogOut(false);

    Player& player = launch(settings);
    player.untilLoginScreen();
    // Gives an automatic login time to happen; checked at once, the flag could be false merely
    // because nothing had run yet.
    player.settle();
    EXPECT_FALSE(NetManager::isLogin);
    quit();
}

TEST_F(DesktopHostTest, ItsOwnExitDialogTakesThePlaceOfTheGames) {
    Player& player = launch({.host = {.ownExitDialog = true}});
    player.logIn();
    player.press(Key::Escape);
    EXPECT_FALSE(uiHub().message_Gui->isShown());
    player.tap("exitPanel/Frame/Body/Cancel");
    player.settle();
    EXPECT_FALSE(engine().quitting());

    player.press(Key::Escape);
    player.tap("exitPanel/Frame/Body/Confirm");
    player.until([] { return engine().quitting(); }, 1);
}

TEST_F(DesktopHostTest, ItsPanelsTakeTheKeysFromTheGameBehind) {
    Player& player = launchOn("oppo");
    player.id();
    player.untilLoginScreen();
    AndroidTools::Login();
    // One Escape must close the panel and go no further. If the game behind saw the key as well,
    // its own question would open.
    player.press(Key::Escape);
    EXPECT_FALSE(player.shown("loginPanel") || uiHub().message_Gui->isShown());

    AndroidTools::Login();
    player.type(Player::usualAccount);
    player.press(Key::Enter);
    player.until([] { return NetManager::isLogin; });
    player.settle();

    uiHub().adManger->Video(RewardType::sign_more_diamond);
    player.press(Key::Escape);
    // Four seconds is longer than a whole video, which the next test sees end between 2.5 and 3.5
    // seconds, so a reward wrongly given would have shown up by now.
    player.run(4);
    EXPECT_FALSE(player.shown("videoPanel") || uiHub().message_Gui->isShown()) << "no reward, and no question";
}

TEST_F(DesktopHostTest, AVideoRunsWhileTheGameIsPaused) {
    Player& player = launchOn("oppo");
    player.logIn();
    ASSERT_TRUE(uiHub().adManger->canOfferVideo());
    // At time scale 0 the game's clock stands still, so the video's countdown has to run on a time
    // of its own.
    gameClock().timeScale = 0;
    uiHub().adManger->Video(RewardType::refresh_daily);
    player.run(2.5f);
    // The countdown rounds up: part of a second is left after 2.5 seconds, and it reads 1.
    EXPECT_TRUE(player.sees("1 秒后获得奖励"));
    player.run(1);
    EXPECT_FALSE(player.shown("videoPanel"));
}

}  // namespace
}  // namespace vexa
