/*
 * Takes one player through the profile screen: the figures shown, a new name and a new picture.
 * Changes are checked on the screen, in the lobby and through a second client, which proves that
 * they reached the server.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "support/game/SocialTest.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using ProfileJourney = SocialTest;

TEST_F(ProfileJourney, ThePlayerChangesNameAndPicture) {
    player.server().setMatches(player.id(), 9, 7, 3);
    player.server().winLevels(player.id(), 115);
    player.logIn();
    tap("PlayerInfo_Btn");
    const PlayerInfo_Gui& profile = *uiHub().player_Gui;
    // Seven wins in nine matches are 77.8 percent, cut to 77. The 115 levels at three stars each
    // make 345.
    EXPECT_THAT(player.texts(profile), testing::IsSupersetOf({"常胜将军", "7", "77%", "3", "100%", "345"}));
    EXPECT_FALSE(player.shown(profile.UnionName));

    // The dialog is opened anew for each name; entries with a refusal text must raise that
    // message.
    for (const auto& [name, refusal] : {std::pair{"", "昵称需要1到12个字"}, {"Bob", "该昵称已被使用"}, {"卧龙", ""}}) {
        tap(profile.ChangeNameImg);
        player.fill(profile.GetNewName, name);
        tap(profile.YesBtn);
        if (*refusal) confirm(refusal);
    }
    EXPECT_TRUE(player.sees("卧龙"));
    EXPECT_EQ(uiHub().main_Gui->Text_Nick->text, "卧龙");

    tap(profile.ChangeHeadBtn);
    EXPECT_EQ(rowsOf(*profile.HeadImg).size(), 37u);
    tap("Head37/Picture");
    EXPECT_EQ(profile.ChangeHeadBtn->object().require<Image>().sprite.path(), "256assets/40037");
    EXPECT_EQ(uiHub().main_Gui->Head_Image->sprite.path(), "256assets/40037");
    // Bob asks the server, so this is what other players see.
    const pb::PlayerInfo seen = bob.ask(pb::GetPlayerInfoReq{NetManager::UserId}).playerInfo;
    EXPECT_EQ(seen.nickName, "卧龙");
    EXPECT_EQ(seen.headId, 40037);

    tap(profile.ChangeHeadBtn);
    // One press closes picture panel and profile together, and the panel must not reappear on
    // reopening.
    player.press(Key::Escape);
    EXPECT_EQ(uiHub().whichGuiIsOpen, WhichGuiIsOpen::CanQuit);
    tap("PlayerInfo_Btn");
    EXPECT_FALSE(player.shown(profile.ChangeHeadPanel));
}

}  // namespace
}  // namespace vexa
