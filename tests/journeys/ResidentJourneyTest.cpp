// One person alone with the game, among the residents of its own server: their guilds, their chat, their rankings.
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chat/ChatLog.h"
#include "lobby/chat/Chat_Gui.h"
#include "lobby/chat/UnionChat_Gui.h"
#include "lobby/guild/GuildRows.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "lobby/guild/Union_Main.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "lobby/ranking/RankItem_Gui.h"
#include "lobby/ranking/Rank_Gui.h"
#include "standin/server/core/Tables.h"
#include "support/game/SocialTest.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

class ResidentJourney : public SocialTest {
protected:
    static Chat_Gui& chat() { return *uiHub().chat_Gui; }
    static Rank_Gui& ranking() { return *uiHub().rank_Gui; }
    static const PlayerInfo_Gui& profile() { return *uiHub().player_Gui; }
    // Rows are named after the id they stand for; stoll throws if a name does not start with a
    // number.
    static std::int64_t idOf(const GameObject* row) { return std::stoll(row->name); }

    /// As one who has played the first levels and never looked at the social screens.
    void arrive() {
        // The wins go to the server before login, so the client starts with them already loaded.
        player.server().winLevels(player.id(), 3);
        player.logIn();
    }

    /// The server's clock moves on, a step at a time, as it would while the player looks around.
    void wait(std::int64_t span, std::int64_t step = 2 * second) {
        // The time passed is rounded up to whole steps: a span of 5 seconds with steps of 2
        // advances 6. The step must be positive, or the loop never ends.
        for (std::int64_t waited = 0; waited < span; waited += step) player.advanceServerClock(step);
    }

    void search(const std::string& name) {
        player.fill(view().FindidInput, name);
        tap(view().Find_Btn);
    }

    // Reads just the rows made from the otherLine template, in the order rowsOf gives them.
    std::vector<std::string> lines(const ChatLog& log) {
        std::vector<std::string> texts;
        for (const GameObject* line : rowsOf(*log.otherLine))
            texts.push_back(line->require<ChatItem_Gui>().Content_txt->text);
        return texts;
    }

    static const std::set<std::string>& guildLines() {
        // Built on the first call and then shared by later ones. The set drops lines that occur in
        // more than one thread.
        static const std::set<std::string> said = [] {
            // The reference points into a temporary Tables, which lives to the end of the lambda
            // because the reference binds directly to one of its data members. Fetching the talk
            // through a function that returns a reference would leave it dangling.
            const server::ResidentTalk& talk = server::Tables(defaultTableKey).residents.talk;
            std::set<std::string> all(talk.welcome.begin(), talk.welcome.end());
            for (const server::Thread& thread : talk.guild) all.insert(thread.begin(), thread.end());
            return all;
        }();
        return said;
    }

    std::vector<std::int64_t> applicantRows() {
        std::vector<std::int64_t> ids;
        for (const GameObject* row : rowsOf(*hall().ApprovalItem)) ids.push_back(idOf(row));
        return ids;
    }
};

TEST_F(ResidentJourney, ANewcomerJoinsAGuildLeavesItAndFoundsOneOfTheirOwn) {
    arrive();
    tap("Union_Btn");
    EXPECT_FALSE(player.shown(view().noGuilds));
    // Full guilds are left out of this list, yet the search below still finds one by name, with 30
    // of 30 members.
    EXPECT_THAT(rowsOf(*view().UnionItem), SizeIs(6)) << "the guilds with room";
    search("龙骧卫");
    EXPECT_THAT(player.texts(view().list), IsSupersetOf({"龙骧卫", "夜雨听风", "成员人数：30 / 30"}));
    tap(rowsOf(*view().UnionItem).front()->at("JoinBtn"));
    confirm("是否申请加入公会");
    // Applying to a full guild is refused only after the player has confirmed the question.
    confirm("联盟成员已满");

    // Part of a name is enough: this finds 桃园结义.
    search("桃园");
    tap(rowsOf(*view().UnionItem).front()->at("JoinBtn"));
    confirm("是否申请加入公会");
    tap(view().Back_Btn);
    // Checks the red dot before each one-second step and stops as soon as it lights. The
    // expectation after the loop also covers the tenth step.
    for (int seconds = 0; seconds < 10 && !uiHub().main_Gui->unionRed->activeSelf(); ++seconds)
        player.advanceServerClock(second);
    EXPECT_TRUE(uiHub().main_Gui->unionRed->activeSelf()) << "an officer approves within ten seconds";

    tap("Union_Btn");
    EXPECT_TRUE(player.shown(hall().HomePanel));
    EXPECT_EQ(hall().Home_UnionName->text, "桃园结义");
    EXPECT_EQ(hall().Home_MemberNum->text, "成员人数：11 / 30");
    EXPECT_THAT(hall().Home_Notice->text, testing::HasSubstr("第一章"));
    wait(12 * second);
    const std::vector<std::string> said = lines(*hall().Chat_gui->ChatContent);
    // An ASSERT, because both lines are indexed next. The first is the fixed welcome; the second
    // is picked from the residents' table, so it can only be checked for membership there.
    ASSERT_THAT(said, SizeIs(2));
    EXPECT_EQ(said[0], "欢迎 常胜将军 加入联盟！");
    EXPECT_THAT(guildLines(), Contains(said[1])) << "a member welcomes the newcomer";
    tap(hall().Member);
    EXPECT_THAT(memberNames(), SizeIs(11));
    EXPECT_EQ(memberNames().front(), "桃园三哥");
    tap(rowsOf(*hall().MemberItem).front()->at("DetailsBtn"));
    EXPECT_THAT(player.texts(profile()), IsSupersetOf({"桃园三哥", "桃园结义", "【盟主】"}));
    player.press(Key::Escape);
    player.settle();
    tap(hall().Member_QuitBtn);
    confirm("是否退出联盟?");
    confirm("您已退出联盟");

    // Having left, the player gets the list of guilds from the same button that opened the hall
    // before.
    tap("Union_Btn");
    tap(view().Create);
    player.fill(view().NameInput, "虎贲营");
    player.fill(view().DeclarationInput, "勇者无畏");
    tap(view().Create_Btn);
    EXPECT_EQ(hall().Home_MemberNum->text, "成员人数：1 / 30");
    tap(hall().Back_Btn);
    wait(30 * second);
    EXPECT_TRUE(uiHub().main_Gui->unionRed->activeSelf()) << "a resident applies within half a minute";
    // 36 steps of ten seconds, leaving time for more than one resident to apply.
    wait(6 * minute, 10 * second);

    tap("Union_Btn");
    tap(hall().Approval);
    // The ids are copied before anyone is approved, since approving empties this list; each row is
    // then looked up afresh by its id.
    const std::vector<std::int64_t> applicants = applicantRows();
    // The upper bound shows that applications are spaced out. At least two are needed below, one
    // to promote and one to expel.
    ASSERT_THAT(applicants, SizeIs(testing::AllOf(testing::Ge(2), testing::Le(3)))) << "a few minutes apart";
    for (const std::int64_t applicant : applicants) tap(row(*hall().ApprovalItem, applicant).at("AgreeBtn"));
    EXPECT_TRUE(player.shown(hall().noApplicants));
    tap(hall().Member);
    EXPECT_THAT(memberNames(), SizeIs(1 + applicants.size()));

    tap(row(*hall().MemberItem, applicants[0]));
    // Option 2 of the dropdown is the deputy's post; the change happens only after the question is
    // confirmed.
    player.choose(hall().Member_JobDropdown, 2);
    confirm("是否将其任命为副盟主?");
    confirm("职位变更成功");
    EXPECT_EQ(row(*hall().MemberItem, applicants[0]).require<MemberItemInfo>().Job->text, "【副盟主】");
    // The name is copied now because the row disappears with the member.
    const std::string expelled = row(*hall().MemberItem, applicants[1]).require<MemberItemInfo>().MemberName->text;
    tap(row(*hall().MemberItem, applicants[1]));
    tap(hall().Member_ExpelBtn);
    confirm("是否开除成员?");
    confirm("职位变更成功");
    // The founder plus the applicants, less the one expelled, is again applicants.size().
    EXPECT_THAT(memberNames(), SizeIs(applicants.size()));
    EXPECT_THAT(memberNames(), Not(Contains(expelled)));

    wait(20 * second);
    std::vector<std::string> heard = lines(*hall().Chat_gui->ChatContent);
    EXPECT_THAT(heard, IsSupersetOf({"欢迎 " + memberNames()[1] + " 加入联盟！"}));
    EXPECT_GE(heard.size(), 3u) << "the newcomers say hello and the deputy thanks";
}

TEST_F(ResidentJourney, TheWorldChatAndTheRankingsAreFullOfPeopleToMeet) {
    arrive();
    tap("Chat_Btn");
    wait(2 * minute);
    const std::vector<GameObject*> said = rowsOf(*chat().ChatScroll1->otherLine);
    ASSERT_THAT(said, SizeIs(testing::Ge(3)));

    // Takes the last row and copies the speaker's name before the tap, so the panel is compared
    // with what the row said at that moment.
    const ChatItem_Gui& line = said.back()->require<ChatItem_Gui>();
    const std::string speaker = line.Name_txt->text;
    tap(line.head_btn);
    EXPECT_TRUE(player.shown(chat().PlayerInfoPanel));
    EXPECT_EQ(chat().Name_txt->text, speaker);
    EXPECT_NE(chat().NetCount_txt->text, "0") << "a resident has played";
    tap(chat().ReportButton);
    tap(chat().ReportSendButton);
    confirm("举报成功");
    player.tapAt({20, 20});
    tap(chat().closeButton);

    tap("leaderboard_Btn");
    player.run(0.2F);
    ASSERT_THAT(ranking().RankItems, SizeIs(50));
    EXPECT_EQ(ranking().RankItems[0]->test2->text, "夜雨听风");
    EXPECT_EQ(ranking().RankItems[0]->test3->text, "龙骧卫");
    // The player's own row must show a number beyond the 50 listed places; stoi would throw on a
    // text such as 未上榜.
    EXPECT_GT(std::stoi(ranking().MyRank_item->test1->text), 50);
    const RankItem_Gui& fifth = *ranking().RankItems[4];
    // Both texts are copied before the profile opens, so the profile is compared with what the row
    // showed when it was tapped.
    const std::string name = fifth.test2->text, guild = fifth.test3->text;
    tap(fifth.infoBtn);
    EXPECT_THAT(player.texts(profile()), IsSupersetOf({name, guild}));
    player.press(Key::Escape);
    player.settle();
    tap(ranking().unionToggle);
    // Eight guilds are ranked, against the six offered to a newcomer, because the ranking also
    // counts those without room.
    EXPECT_THAT(ranking().RankItems, SizeIs(8));
}

}  // namespace
}  // namespace vexa
