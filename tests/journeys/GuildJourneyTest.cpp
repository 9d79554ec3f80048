/*
 * Covers life in a guild from each position: founder, applicant, ordinary member and deputy. Bob
 * and further clients act directly on the server, while the player works through the screens;
 * catchUp passes the others' actions on to the player's game. Without a guild Union_Btn leads to
 * view(), where guilds are found and founded, and with one it leads to hall(). Rights are plain
 * numbers, and what the hall offers depends on how the player's compares with that of the chosen
 * member. The last test feeds in replies that a normal exchange would not bring.
 */
#include "data/store/LocalStore_Account.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/guild/GuildRows.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/guild/Union_Main.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "support/game/SocialTest.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class GuildJourney : public SocialTest {
protected:
    /// Among people only, who are the only ones to apply, approve and appear in the lists.
    GuildJourney() : SocialTest({.serverResidents = false}) {}

    static bool redDot() { return uiHub().main_Gui->unionRed->activeSelf(); }
    static GameObject& member(std::int64_t id) { return row(*hall().MemberItem, id); }

    void open() { tap("Union_Btn"); }
    void leave() { tap("Union_Gui/ChatPanel/TitleBar/Back"); }

    std::int64_t bobFounds() { return bob.ask(pb::CreateGuildReq{"白马义从", "生死相随", 3}).guildInfo.guildId; }

    // The three requests build on each other: an application, Bob's approval, then the right,
    // which only a member can be given. Bob must have founded the guild already. 1 is an ordinary
    // member, 2 an elite one and 3 a deputy; 0 expels.
    void admit(TestClient& applicant, std::int64_t guild, int right) {
        applicant.ask(pb::JoinGuildReq{guild});
        bob.ask(pb::ApproveJoinGuildReq{guild, applicant.id, 1});
        bob.ask(pb::ChangeGuildMemberRightReq{guild, applicant.id, right});
    }

    /// Logs in as a member of Bob's guild.
    std::int64_t logInWithRight(int right) {
        const std::int64_t guild = bobFounds();
        // Called for its effect alone, before a second client uses the same account.
        player.id();
        {
            // Joins in the player's name. The block ends this connection before the game logs in,
            // so that the account is not in use twice.
            TestClient me(player.server().port(), Player::usualAccount);
            admit(me, guild, right);
        }
        player.logIn();
        return guild;
    }
};

TEST_F(GuildJourney, AFounderApprovesPromotesExpelsAndDisbands) {
    player.logIn();
    open();
    EXPECT_TRUE(player.shown(view().noGuilds));
    tap(view().Create);
    // The empty name is refused, and the form stays open to be filled in.
    tap(view().Create_Btn);
    confirm("联盟名称需要1到12个字");
    player.fill(view().NameInput, "虎贲营");
    player.fill(view().DeclarationInput, "<color=#ff0000>必胜</color>");
    tap(view().BadgeItem3);
    tap(view().Create_Btn);
    EXPECT_THAT(player.texts(hall()), IsSupersetOf({"虎贲营", "成员人数：1 / 30", "<color=#ff0000>必胜</color>"}));
    EXPECT_EQ(hall().Home_HeadImg->sprite.path(), "UnionIcon/3");
    EXPECT_EQ(view().Coin->text, "0");
    leave();

    // The game keeps the guild's id locally as well; after the guild is disbanded it has to be 0,
    // which means no guild.
    const std::int64_t guild = LocalStore_Account::LoadGuildID();
    TestClient eve(player.server().port(), "Eve");
    // Both apply while the player is in the lobby, where the red dot has to announce them.
    bob.ask(pb::JoinGuildReq{guild});
    eve.ask(pb::JoinGuildReq{guild});
    catchUp();
    EXPECT_TRUE(redDot());
    open();
    tap(hall().Approval);
    // One refusal and one approval must both empty the list and clear the dot, but only the
    // approval raises the member count, from 1 to 2.
    tap(row(*hall().ApprovalItem, eve.id).at("RefuseBtn"));
    tap(row(*hall().ApprovalItem, bob.id).at("AgreeBtn"));
    EXPECT_TRUE(player.shown(hall().noApplicants));
    EXPECT_FALSE(redDot());
    EXPECT_EQ(hall().Home_MemberNum->text, "成员人数：2 / 30");
    tap(hall().Member);
    EXPECT_THAT(memberNames(), ElementsAre("常胜将军", "Bob"));
    EXPECT_FALSE(player.shown(hall().Member_QuitBtn));

    tap(member(bob.id));
    // The dropdown already shows the new job when the question comes up. Answering no therefore
    // has to put the old one back.
    player.choose(hall().Member_JobDropdown, 3);
    tap(uiHub().message_Gui->no_Btn);
    EXPECT_EQ(hall().Member_JobDropdown->captionText->text, "普通成员");
    // The options start at 0 and the rights at 1, so option 2 becomes right 3, the deputy.
    player.choose(hall().Member_JobDropdown, 2);
    confirm("是否将其任命为副盟主?");
    confirm("职位变更成功");
    EXPECT_EQ(*bob.ask(pb::GetPlayerGuildInfoReq{}).guildRight, 3);
    EXPECT_EQ(member(bob.id).require<MemberItemInfo>().Job->text, "【副盟主】");
    EXPECT_FALSE(player.shown(hall().Member_ExpelBtn));

    // The change of job has dropped the selection and hidden the buttons, so Bob has to be chosen
    // again.
    tap(member(bob.id));
    tap(hall().Member_ExpelBtn);
    confirm("是否开除成员?");
    // An expulsion reports success in the words of a change of job, as it is a change of right
    // too, to 0.
    confirm("职位变更成功");
    EXPECT_THAT(memberNames(), ElementsAre("常胜将军"));

    tap(hall().Member_BreakBtn);
    confirm("是否解散联盟?");
    confirm("您已解散联盟");
    EXPECT_EQ(LocalStore_Account::LoadGuildID(), 0);
    open();
    EXPECT_TRUE(player.shown(view().JoinPanel));
    EXPECT_TRUE(player.shown(view().noGuilds));
}

TEST_F(GuildJourney, AnApplicantFindsJoinsAndQuits) {
    const std::int64_t guild = bobFounds();
    player.logIn();
    open();
    EXPECT_THAT(player.texts(row(*view().UnionItem, guild)),
                IsSupersetOf({"白马义从", "Bob", "生死相随", "成员人数：1 / 30"}));
    // The search matches part of a name: "黑马" finds nothing, while "白马" is enough for "白马义从".
    player.fill(view().FindidInput, "黑马");
    tap(view().Find_Btn);
    EXPECT_TRUE(rowsOf(*view().UnionItem).empty());
    player.fill(view().FindidInput, "白马");
    tap(view().Find_Btn);
    const auto& join = row(*view().UnionItem, guild).at<Button>("JoinBtn");
    tap(join);
    confirm("是否申请加入公会");
    // The same button is looked at again, so its row must outlive the reply. It is disabled to
    // prevent a second application.
    EXPECT_FALSE(join.interactable);
    tap(view().Back_Btn);

    bob.ask(pb::ApproveJoinGuildReq{guild, player.id(), 1});
    catchUp();
    // The dot has a second use here: it tells an applicant of having been admitted.
    EXPECT_TRUE(redDot());
    open();
    EXPECT_TRUE(player.shown(hall().HomePanel));
    // An ordinary member sees neither the settings nor the applications, and choosing the founder
    // offers no job and no way to disband.
    EXPECT_FALSE(player.shown(hall().Home_Setting_Btn));
    EXPECT_FALSE(player.shown(hall().Approval));
    tap(hall().Member);
    tap(member(bob.id));
    EXPECT_FALSE(player.shown(hall().Member_JobDropdown));
    EXPECT_FALSE(player.shown(hall().Member_BreakBtn));

    tap(hall().Member_QuitBtn);
    confirm("是否退出联盟?");
    confirm("您已退出联盟");
    EXPECT_EQ(bob.ask(pb::GetGuildMemberInfoReq{guild}).memberInfos.size(), 1u);
    open();
    EXPECT_TRUE(player.shown(view()));
}

TEST_F(GuildJourney, EveryOpeningOfTheHallLoadsItOnce) {
    const std::int64_t guild = logInWithRight(1);
    for (int opening = 0; opening < 2; ++opening) {
        // Empties the record, so that it holds just the requests of this opening.
        requests.take();
        open();
        // Both the order and the number of requests are fixed: a hall that asked twice, or skipped
        // one the second time, would fail. Leaving from the member page also shows that the hall
        // returns to its home page.
        EXPECT_THAT(requests.take(), ElementsAre(501, 514, 502));
        EXPECT_TRUE(player.shown(hall().HomePanel));
        tap(hall().Member);
        leave();
    }
    bob.ask(pb::ChangeGuildMemberRightReq{guild, player.id(), 0});
    catchUp();
    open();
    EXPECT_TRUE(player.shown(view())) << "The expelled player sees no hall";
}

TEST_F(GuildJourney, ADeputyEditsTheGuildAndManagesOnlyLowerRights) {
    const std::int64_t guild = logInWithRight(3);
    TestClient peer(player.server().port(), "Peer"), elite(player.server().port(), "Elite");
    admit(peer, guild, 3);
    admit(elite, guild, 2);
    player.server().setScore(peer.id, 50);
    player.server().setScore(elite.id, 900);
    catchUp();
    open();

    tap(hall().Home_Setting_Btn);
    EXPECT_EQ(hall().Change_DeclarationField->text(), "生死相随");
    // A notice of 201 characters is refused. The hall must go on showing the old, empty one and
    // not the text that was typed.
    player.fill(hall().Change_NoticeField, std::string(201, 'x'));
    tap(hall().Change_Yes);
    player.confirm();
    EXPECT_EQ(hall().Home_Notice->text, "") << "A refused change shows nowhere";
    tap(hall().Home_Setting_Btn);
    player.fill(hall().Change_NoticeField, "今晚八点集合");
    tap(hall().Change_Head);
    tap(hall().Change_Icon4);
    tap(hall().Change_Yes);
    confirm("联盟信息修改成功");
    EXPECT_TRUE(player.sees("今晚八点集合"));
    EXPECT_EQ(hall().Home_HeadImg->sprite.path(), "UnionIcon/4");
    EXPECT_EQ(bob.ask(pb::GetPlayerGuildInfoReq{}).guildInfo->guildHeadId, 4);

    tap(hall().Member);
    // The right decides first and the score second: Peer with 50 comes before Elite with 900, and
    // ahead of the player, who has the same right.
    EXPECT_THAT(memberNames(), ElementsAre("Bob", "Peer", "常胜将军", "Elite"));
    // The deputy can expel only those with a lower right, which rules out the founder and the
    // other deputy.
    for (const std::int64_t id : {bob.id, elite.id, peer.id}) {
        tap(member(id));
        EXPECT_EQ(player.shown(hall().Member_ExpelBtn), id == elite.id);
    }
    tap(member(elite.id));
    // A deputy can give only rights below his own, so two options remain. Choosing the member sets
    // the dropdown to the current job, which must not count as a choice and raise the question.
    EXPECT_THAT(hall().Member_JobDropdown->options, ElementsAre("普通成员", "精锐成员"));
    EXPECT_EQ(hall().Member_JobDropdown->captionText->text, "精锐成员");
    EXPECT_FALSE(player.shown(uiHub().message_Gui));
}

TEST_F(GuildJourney, AMembersProfileIsLockedAndTheBackKeyClosesItBeforeTheHall) {
    logInWithRight(1);
    player.server().setMatches(bob.id, 3, 2, 1);
    player.server().winLevels(bob.id, 23);
    open();
    tap(hall().Member);
    // 2 wins in 3 matches are 66.7 percent, shown as 66%.
    EXPECT_THAT(player.texts(member(bob.id)), IsSupersetOf({"66%", "20%", "69", "当前在线"}));
    tap(member(bob.id).at("DetailsBtn"));
    const PlayerInfo_Gui& profile = *uiHub().player_Gui;
    EXPECT_THAT(player.texts(profile), IsSupersetOf({"Bob", "白马义从", "【盟主】", "66%", "20%"}));
    // On someone else's profile the button for changing the head must do nothing.
    tap(profile.ChangeHeadBtn);
    EXPECT_FALSE(player.shown(profile.ChangeHeadPanel));

    // Each press closes only the topmost screen: first the profile, then the hall, which leaves
    // the player in the lobby.
    player.press(Key::Escape);
    player.settle();
    EXPECT_FALSE(profile.isShown());
    EXPECT_TRUE(player.shown(hall()));
    player.press(Key::Escape);
    player.settle();
    EXPECT_FALSE(uiHub().union_Gui->isShown());
    EXPECT_TRUE(uiHub().main_Gui->isShown());
}

TEST_F(GuildJourney, OddRepliesDoNoHarm) {
    const std::int64_t guild = bobFounds();
    player.logIn();
    open();
    tap(row(*view().UnionItem, guild).at("JoinBtn"));
    // The empty list arrives while the question is open and takes away the row whose button raised
    // it. Answering must still work.
    receive(pb::GetRecommendGuildResp{});
    confirm("是否申请加入公会");

    // The largest int stands for an unknown right, a huge score and more wins than matches, where
    // a product or a difference would overflow. The member must still be listed, and first, as the
    // one with the highest right.
    constexpr int most = std::numeric_limits<int>::max();
    receive(pb::GetGuildMemberInfoResp{{
        {.memberId = 1, .memberRight = 1, .playerInfo = {.nickName = "away", .offLineTime = Player::startTime}},
        {.memberId = 2,
         .memberRight = most,
         .playerInfo = {.nickName = "odd", .battleScore = most},
         .dataInfo = {.battleTotalCount = 1, .battleWinCount = most}},
    }});
    EXPECT_THAT(memberNames(), ElementsAre("odd", "away"));
    EXPECT_EQ(member(1).require<MemberItemInfo>().LastLoadTime->text, "最后登录时间：2026年03月10日");
    // This member came without any battle data, so the rate must be 0% and not a division by zero.
    EXPECT_EQ(member(1).require<MemberItemInfo>().MulRate->text, "0%");
}

}  // namespace
}  // namespace vexa
