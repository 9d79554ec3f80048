// Residents: computer players who live in the server's world and act by the rules that bind people.
#include <set>

#include "standin/server/ServerTest.h"
#include "standin/server/core/Store.h"
#include "support/TempFolder.h"

namespace vexa::server {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::Not;

// Fixture for a world with residents. The seed is fixed so that a run repeats the same choices;
// the tests still assert ranges of seconds rather than exact moments. It adds a third client, cat,
// to ann and bob.
class Residents : public ServerTest {
protected:
    Residents() : ServerTest({.seed = 7}) {}

    static const ResidentRules& rules() { return tables().residents; }

    /// Every line that a resident may say.
    static const std::set<std::string>& contentLines() {
        // The set is built once, on the first call, and then shared. It is a set because the tests
        // ask whether a line occurs in the content, not how often.
        static const std::set<std::string> lines = [] {
            std::set<std::string> all;
            const ResidentTalk& talk = rules().talk;
            for (const auto* threads : {&talk.world, &talk.newcomers, &talk.guild}) {
                for (const Thread& thread : *threads) all.insert(thread.begin(), thread.end());
            }
            for (const auto* some : {&talk.wins, &talk.losses, &talk.welcome, &talk.hello, &talk.thanks})
                all.insert(some->begin(), some->end());
            for (const ResidentGuild& guild : rules().guilds) all.insert(guild.recruit.begin(), guild.recruit.end());
            return all;
        }();
        return lines;
    }

    // A search also returns guilds whose names merely contain the text, so the exact name is
    // picked out here. Finding none throws, which ends the test instead of passing on an empty
    // guild.
    static GuildInfo guildNamed(TestClient& client, const std::string& name) {
        for (const GuildInfo& guild : client.ask(SearchGuildReq{name}).guildInfos) {
            if (guild.guildName == name) return guild;
        }
        throw Error("no guild " + name);
    }

    /// Steps the clock a second at a time until the client hears a message of that type; the seconds it took.
    template <class Message>
    int secondsUntil(TestClient& client, int most) {
        for (int seconds = 1; seconds <= most; ++seconds) {
            server.advance(second);
            if (!client.take<Message>().empty()) return seconds;
        }
        return -1;
    }

    // Moves in steps of ten seconds, six to the minute, so 30 minutes are 180 steps rather than
    // one jump.
    void passMinutes(int minutes) {
        for (int i = 0; i < minutes * 6; ++i) server.advance(10 * second);
    }

    static std::vector<std::int64_t> applicants(TestClient& leader) {
        std::vector<std::int64_t> ids;
        for (const GuildMemberInfo& applicant : leader.ask(GetJoinGuildRequestListReq{}).reqLists)
            ids.push_back(applicant.memberId);
        return ids;
    }

    // The tests rely on these values: 0 for someone outside the guild, 1 for a member, 3 for a
    // deputy and 4 for the leader.
    static int rightOf(TestClient& client) { return client.ask(GetPlayerGuildInfoReq{}).guildRight; }

    TestClient cat{port, "cat"};
};

// Checks both rankings against the profile behind every row, so that a resident's figures agree
// wherever they are shown. The list stops at 50 rows, but the asker's own place is given even when
// it lies below them.
TEST_F(Residents, StandInTheRankingsAndTheirProfilesAgree) {
    const GetPlayerRankListResp scores = ann.ask(GetPlayerRankListReq{1});
    ASSERT_THAT(scores.rankLists, SizeIs(50));
    for (std::size_t i = 1; i < scores.rankLists.size(); ++i)
        EXPECT_GE(scores.rankLists[i - 1].rankValue, scores.rankLists[i].rankValue);
    EXPECT_EQ(scores.rankLists[0].nickName, "夜雨听风");
    EXPECT_GT(scores.rankInfo.Rank, 50) << "a new player stands below the residents";

    for (const int type : {1, 2}) {
        for (const PlayerRankInfo& row : ann.ask(GetPlayerRankListReq{type}).rankLists) {
            const GetPlayerInfoResp profile = ann.ask(GetPlayerInfoReq{row.playerId});
            EXPECT_EQ(profile.playerInfo.nickName, row.nickName);
            EXPECT_EQ(profile.guildName.value(), row.guildName);
            // Type 1 ranks by battle score and type 2 by the total of card levels, so each is
            // compared with a different field of the profile.
            EXPECT_EQ(type == 1 ? profile.playerInfo.battleScore : profile.playerDataInfo.cardTotalLevel,
                      row.rankValue);
            const PlayerDataInfo& data = profile.playerDataInfo;
            // These bounds keep an invented history believable: no more wins than battles, no
            // level beyond the 115 of the campaign, at least the two cards a player starts with,
            // and a best score not below the present one.
            EXPECT_TRUE(data.battleWinCount <= data.battleTotalCount && data.gameLevelMax <= 115 &&
                        data.cardTotalCount >= 2 && data.battleScoreMax >= profile.playerInfo.battleScore)
                << row.nickName;
        }
    }
    const GetGuildRankListResp guilds = ann.ask(GetGuildRankListReq{});
    EXPECT_THAT(guilds.rankLists, SizeIs(rules().guilds.size()));
    // Ann belongs to no guild, so there is no place of her own to report.
    EXPECT_FALSE(guilds.rankInfo);
}

TEST_F(Residents, LeadGuildsThatPeopleFindSomeFullSomeWithRoom) {
    const std::vector<GuildInfo> recommended = ann.ask(GetRecommendGuildReq{}).guildInfos;
    EXPECT_THAT(recommended, SizeIs(6));
    for (const GuildInfo& guild : recommended) {
        // Guilds of 30 are full and must not be recommended. The announcement has to be absent
        // altogether, not just empty, for someone who is not a member.
        EXPECT_LT(guild.guildMemberCount, 30);
        EXPECT_FALSE(guild.guildManifesto.empty());
        EXPECT_FALSE(guild.guildAnnouncement.has_value()) << "only members read it";
    }
    const GuildInfo full = guildNamed(ann, "龙骧卫");
    EXPECT_TRUE(full.guildMemberCount == 30 && full.guildPresidentName == "夜雨听风");
    // A full guild refuses at once and takes no application. The search below uses part of a name
    // and must still find its guild.
    EXPECT_TRUE(refuses(ann, JoinGuildReq{full.guildId}, Reason::GuildFull));
    EXPECT_THAT(ann.ask(SearchGuildReq{"江东"}).guildInfos, SizeIs(1));
}

// The leader answers between 2 and 8 seconds after the application. The search runs to 10, so a
// late answer shows up as a wrong number and a lack of one as -1.
TEST_F(Residents, ApproveAnApplicationWithinTenSecondsAndWelcomeTheNewcomer) {
    const GuildInfo guild = guildNamed(ann, "桃园结义");
    ann.ask(JoinGuildReq{guild.guildId});
    const int seconds = secondsUntil<ApproveJoinGuildBDC>(ann, 10);
    EXPECT_THAT(seconds, AllOf(Ge(2), Le(8)));
    EXPECT_EQ(ann.ask(GetPlayerGuildInfoReq{}).guildInfo->guildAnnouncement,
              std::ranges::find(rules().guilds, "桃园结义", &ResidentGuild::name)->announcement);
    EXPECT_EQ(rightOf(ann), 1);
    EXPECT_EQ(ann.take<ChatTipBDC>().at(0).Content, "欢迎 ann 加入联盟！");
    // The guild was copied before ann joined, so the member list must now be one longer than the
    // count in that copy.
    EXPECT_THAT(ann.ask(GetGuildMemberInfoReq{guild.guildId}).memberInfos, SizeIs(guild.guildMemberCount + 1));

    std::vector<NewChatMessageBDC> lines;
    for (int i = 0; i < 10; ++i) {
        server.advance(second);
        for (const NewChatMessageBDC& line : ann.take<NewChatMessageBDC>()) {
            // Type 2 is guild chat. World chat goes on at the same time and is left out, so that
            // exactly one welcome is counted, and its speaker must belong to the same guild.
            if (line.messageType == 2) lines.push_back(line);
        }
    }
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(rules().talk.welcome, Contains(lines[0].Message));
    EXPECT_EQ(ann.ask(GetPlayerInfoReq{lines[0].chatInfo.playerInfo.userId}).guildName, "桃园结义");
}

TEST_F(Residents, AGuildOfTheirsRefusesTheThirtyFirst) {
    const GuildInfo guild = guildNamed(ann, "风林火山");
    // A deque grows at the end without moving its elements, so every client stays where it is,
    // connected, while more are added.
    std::deque<TestClient> people;
    // Fills the guild to 29, leaving one place. With 27 members at the start, two people would
    // join, one for 27 and one for 28. Each must be approved before the next applies, or the count
    // would be off.
    for (int members = guild.guildMemberCount; members < 29; ++members) {
        TestClient& person = people.emplace_back(port, fmt::format("person {}", members));
        person.ask(JoinGuildReq{guild.guildId});
        server.advance(10 * second);
        ASSERT_THAT(person.take<ApproveJoinGuildBDC>(), SizeIs(1));
    }
    // Both applications are accepted while a place is free, so the limit must be checked again at
    // approval. One is let in, and the two rights add up to 1 + 0.
    ann.ask(JoinGuildReq{guild.guildId});
    bob.ask(JoinGuildReq{guild.guildId});
    server.advance(10 * second);
    EXPECT_EQ(ann.take<ApproveJoinGuildBDC>().size() + bob.take<ApproveJoinGuildBDC>().size(), 1u);
    EXPECT_EQ(guildNamed(cat, "风林火山").guildMemberCount, 30);
    EXPECT_TRUE(refuses(cat, JoinGuildReq{guild.guildId}, Reason::GuildFull));
    EXPECT_EQ(rightOf(ann) + rightOf(bob), 1);
}

TEST_F(Residents, ApplyToAPersonsGuildSoonThenNowAndThenAFewAtATime) {
    const std::int64_t guild = ann.ask(CreateGuildReq{"虎贲营", "勇者无畏", 2}).guildInfo.guildId;
    // The first applicant comes between 10 and 30 seconds after the guild is founded; the limit of
    // 40 leaves room to notice a late one.
    const int first = secondsUntil<JoinGuildBDC>(ann, 40);
    EXPECT_THAT(first, AllOf(Ge(10), Le(30)));
    const std::vector<std::int64_t> firstOne = applicants(ann);
    ASSERT_THAT(firstOne, SizeIs(1));
    // Bob leads no guild and cannot decide on an application, even when he names the right guild
    // and applicant.
    EXPECT_TRUE(refuses(bob, ApproveJoinGuildReq{guild, firstOne[0], 1}, Reason::NoGuild));

    // A few minutes apart, and no more than three at once.
    const int second = secondsUntil<JoinGuildBDC>(ann, 7 * 60);
    EXPECT_THAT(second, AllOf(Ge(120), Le(360)));
    passMinutes(30);
    EXPECT_THAT(applicants(ann), SizeIs(3));

    // A refused resident does not ask again soon; an approved one says hello.
    const std::vector<std::int64_t> waiting = applicants(ann);
    // The last field is the decision: 0 refuses and 1 approves. The two answers leave one
    // applicant waiting and free two of the three places.
    ann.ask(ApproveJoinGuildReq{guild, waiting[0], 0});
    ann.ask(ApproveJoinGuildReq{guild, waiting[1], 1});
    std::vector<std::string> said;
    for (int i = 0; i < 10; ++i) {
        server.advance(1000);
        for (const NewChatMessageBDC& line : ann.take<NewChatMessageBDC>()) {
            if (line.messageType == 2 && line.chatInfo.playerInfo.userId == waiting[1]) said.push_back(line.Message);
        }
    }
    ASSERT_THAT(said, SizeIs(1));
    EXPECT_THAT(rules().talk.hello, Contains(said[0]));
    passMinutes(60);
    EXPECT_THAT(applicants(ann), Not(Contains(waiting[0])));
    // An hour later others have filled the free places up to three again, while the refused
    // resident is still not among them.
    EXPECT_THAT(applicants(ann), SizeIs(3));
}

// Residents in a person's guild hold ranks but must not use them to run it. The test makes one a
// deputy, expels another, and then lets bob apply to see who acts.
TEST_F(Residents, DoNoMoreInAPersonsGuildThanItsMembersMay) {
    const std::int64_t guild = ann.ask(CreateGuildReq{"虎贲营", "勇者无畏", 2}).guildInfo.guildId;
    passMinutes(10);
    const std::vector<std::int64_t> residents = applicants(ann);
    ASSERT_THAT(residents, SizeIs(Ge(2)));
    for (const std::int64_t resident : residents) ann.ask(ApproveJoinGuildReq{guild, resident, 1});
    ann.ask(ChangeGuildMemberRightReq{guild, residents[0], 3});
    // Setting the right to 0 expels the member, which the profile shows as guildId 0.
    ann.ask(ChangeGuildMemberRightReq{guild, residents[1], 0});
    EXPECT_EQ(ann.ask(GetPlayerInfoReq{residents[1]}).playerInfo.guildId, 0);
    bob.ask(JoinGuildReq{guild});
    passMinutes(30);
    // Bob's application is still open after 30 minutes although the deputy has been there all
    // along; the decision stays with ann, the leader.
    EXPECT_THAT(applicants(ann), Contains(bob.id)) << "a resident deputy does not approve in a person's guild";
    EXPECT_THAT(applicants(ann), Not(Contains(residents[1]))) << "nor does the expelled ask again at once";
    EXPECT_EQ(rightOf(bob), 0);
    EXPECT_EQ(rightOf(ann), 4);
    // Ann plus the approved residents less the one expelled gives residents.size() again: with
    // three approved, 1 + 3 - 1 = 3.
    EXPECT_THAT(ann.ask(GetGuildMemberInfoReq{guild}).memberInfos, SizeIs(residents.size()));
    const auto lines = ann.take<NewChatMessageBDC>();
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const NewChatMessageBDC& line) {
        return line.chatInfo.playerInfo.userId == residents[0] && std::ranges::count(rules().talk.thanks, line.Message);
    })) << "the one promoted says thanks";

    // Handed the lead, the resident leads as a person would, and answers the application.
    ann.ask(ChangeGuildMemberRightReq{guild, residents[0], 4});
    EXPECT_EQ(rightOf(ann), 3);
    EXPECT_THAT(secondsUntil<ApproveJoinGuildBDC>(bob, 10), AllOf(Ge(2), Le(8)));
    EXPECT_EQ(rightOf(bob), 1);
    passMinutes(10);
    EXPECT_EQ(rightOf(ann), 3) << "and leaves the person be";
}

// Listens to world chat for ten minutes. Whatever residents say must come from the content, so a
// person's own words, sent first, can never be picked up and said again.
TEST_F(Residents, TalkFromContentAloneWhileSomeoneIsOnline) {
    ann.ask(SendChatMessageReq{1, "我的秘密暗号"});
    std::vector<std::pair<Time, NewChatMessageBDC>> heard;
    for (int i = 0; i < 600; ++i) {
        server.advance(second);
        for (NewChatMessageBDC& line : bob.take<NewChatMessageBDC>()) heard.emplace_back(server.now(), line);
    }
    // With no gap longer than 90 seconds, 600 / 90 gives at least 6 lines. Ann's own line comes
    // first and is removed, so that the rest can be checked as the residents' alone.
    ASSERT_THAT(heard, SizeIs(Ge(600 / 90)));
    EXPECT_EQ(heard[0].second.Message, "我的秘密暗号");
    heard.erase(heard.begin());
    std::set<std::int64_t> speakers;
    // Starts at the beginning of the listening window, so the silence before the first resident's
    // line is held to 90 seconds as well.
    Time last = server.now() - 600 * second;
    for (const auto& [time, line] : heard) {
        EXPECT_EQ(line.messageType, 1);
        EXPECT_THAT(contentLines(), Contains(line.Message));
        EXPECT_EQ(line.Message.find('<'), std::string::npos);
        EXPECT_LE(time - last, 90 * second);
        EXPECT_TRUE(line.chatInfo.playerDataInfo.has_value());
        speakers.insert(line.chatInfo.playerInfo.userId);
        last = time;
    }
    EXPECT_GE(speakers.size(), 4u);
    EXPECT_THAT(speakers, Not(Contains(ann.id)));

    const std::int64_t speaker = heard.back().second.chatInfo.playerInfo.userId;
    bob.ask(MessageTipOffReq{speaker, 1, ""});
    // An offLineTime of 0 stands for being online. The report sent just before must not change
    // that.
    EXPECT_EQ(bob.ask(GetPlayerInfoReq{speaker}).playerInfo.offLineTime, 0) << "one who has just spoken is online";
}

TEST_F(Residents, AnswerAPersonInTheirGuildWithoutRepeatingAWord) {
    ann.ask(JoinGuildReq{guildNamed(ann, "江东子弟").guildId});
    server.advance(10 * second);
    // Ten seconds are enough for the approval. What was said until then, such as the welcome, is
    // thrown away so that it does not mix with the answers.
    ann.take<NewChatMessageBDC>();
    std::vector<std::string> answers;
    for (const char* said :
         {"大家好", "今晚打联机吗", "我先下了", "江东子弟万岁", "谁教我打火龙", "冲榜", "晚安", "明天见"}) {
        ann.ask(SendChatMessageReq{2, said});
        for (int i = 0; i < 15; ++i) server.advance(second);
        for (const NewChatMessageBDC& line : ann.take<NewChatMessageBDC>()) {
            // Skips world chat and ann's own lines, which come back to her too. The rest must not
            // contain what she said, and a line counts as an answer only if it is in the list of
            // answers, since residents also chat unprompted.
            if (line.messageType != 2 || line.chatInfo.playerInfo.userId == ann.id) continue;
            EXPECT_EQ(line.Message.find(said), std::string::npos);
            if (std::ranges::count(rules().talk.answers, line.Message)) answers.push_back(line.Message);
        }
    }
    EXPECT_THAT(answers, SizeIs(AllOf(Ge(1), Le(7)))) << "some lines, not all, get an answer";
}

// A player who waits alone is matched with a resident, not an invented opponent, so the id, name,
// score and number of cards in the room must agree with that resident's profile.
TEST_F(Residents, MeetAPlayerAloneAsTheComputerAndTheirScoresMove) {
    server.setScore(ann.id, 1500);
    // The number given as winner is a place in the room: 1 is ann and 2 the computer. Both results
    // are played so that the resident's score is seen to fall and to rise.
    for (const int winner : {1, 2}) {
        ann.ask(EnterRoomReq{1});
        server.advance(10 * second);
        const PlayerInGame computer = ann.await<EnterRoomBDC>().newPlayer;
        ASSERT_TRUE(computer.isAI);
        const GetPlayerInfoResp met = ann.ask(GetPlayerInfoReq{computer.playerId});
        EXPECT_EQ(met.playerInfo.nickName, computer.nickName);
        EXPECT_EQ(met.playerInfo.battleScore, computer.battleScore);
        EXPECT_LE(std::ssize(computer.playerArmyInfoes), met.playerDataInfo.cardTotalCount)
            << "it brings its own cards";
        for (const PlayerArmyInfo& card : computer.playerArmyInfoes) EXPECT_EQ(card.soldierLevel, 1);
        EXPECT_LT(std::abs(computer.battleScore - 1500), 200);
        server.advance(2 * second);
        server.advance(1500);
        ann.ask(GamePrepareReq{});
        ann.await<GameStartBDC>();
        // The profile is read again after the game starts, so the differences below cover nothing
        // but the settlement. The battle count rises by one in both rounds, the wins only when
        // winner is 2.
        const GetPlayerInfoResp before = ann.ask(GetPlayerInfoReq{computer.playerId});
        ann.ask(GameResultUploadReq{winner, 2});
        ann.await<GameSettleReportBDC>();
        const GetPlayerInfoResp after = ann.ask(GetPlayerInfoReq{computer.playerId});
        EXPECT_EQ(after.playerInfo.battleScore,
                  before.playerInfo.battleScore + (winner == 2 ? tables().match.winScore : -tables().match.lossScore));
        EXPECT_EQ(after.playerDataInfo.battleTotalCount, before.playerDataInfo.battleTotalCount + 1);
        EXPECT_EQ(after.playerDataInfo.battleWinCount, before.playerDataInfo.battleWinCount + (winner == 2));
        // Throws away what is left of these messages, so that the next round waits for its own
        // opponent.
        ann.take<EnterRoomBDC>();
    }
}

/// What a player hears in the first quarter of an hour of leading a guild.
std::vector<std::string> transcript(const ServerSettings& settings) {
    StandInServer server(settings);
    // Every line of the transcript carries the server time, so two runs can be equal only if they
    // start from the same fixed moment.
    server.setTime(1'804'680'000'000);
    TestClient ann(server.port(), "ann");
    ann.ask(CreateGuildReq{"虎贲营", "", 1});
    std::vector<std::string> heard;
    // 90 steps of ten seconds make 900 seconds, a quarter of an hour. The list is cleared after
    // each step, otherwise old messages would be written again with a later time.
    for (int i = 0; i < 90; ++i) {
        server.advance(10 * second);
        for (const NotifyProtocol& message : ann.unasked()) {
            heard.push_back(fmt::format("{} {}", server.now(), toJson(message)));
        }
        ann.unasked().clear();
    }
    return heard;
}

TEST(ResidentsOfASeed, DoTheSameAgainAndOthersDoOtherwise) {
    const std::vector<std::string> once = transcript({.seed = 3});
    EXPECT_GT(once.size(), 10u);
    EXPECT_EQ(transcript({.seed = 3}), once);
    EXPECT_NE(transcript({.seed = 4}), once);
    // Without residents nothing is heard at all, which shows that the lines compared above come
    // from them.
    EXPECT_THAT(transcript({.seed = 3, .residents = false}), IsEmpty());
}

TEST(ResidentsOfAServerDb, ArriveOnceAndAlsoInAnOlderOne) {
    const TempFolder folder;
    {
        // A person takes the name of a resident and of a residents' guild before any resident
        // exists. The inner block ends the server before the same folder is opened again.
        StandInServer quiet({.dataDir = folder.path(), .residents = false});
        TestClient person(quiet.port(), "夜雨听风");
        person.ask(CreateGuildReq{"龙骧卫", "", 1});
        EXPECT_THAT(person.ask(GetPlayerRankListReq{1}).rankLists, SizeIs(1));
    }
    {
        // As an earlier server left it, before there were residents.
        Store older(folder.path());
        // The indexes go first because SQLite refuses to drop a column that an index still uses.
        // The lower user_version marks the tables as the earlier form, so the next start has to
        // bring them up to date.
        older.run("DROP INDEX residents");
        older.run("DROP INDEX residentGuilds");
        older.run("ALTER TABLE player DROP COLUMN resident");
        older.run("ALTER TABLE guild DROP COLUMN resident");
        older.run("PRAGMA user_version = 1");
    }
    std::string ranking;
    // The first start adds the residents to the old data, and the second finds them already there.
    // The person logs in under the same name both times and must keep it.
    for (int start = 0; start < 2; ++start) {
        StandInServer server({.dataDir = folder.path()});
        TestClient person(server.port(), "夜雨听风");
        const std::vector<GuildInfo> found = person.ask(SearchGuildReq{"龙骧卫"}).guildInfos;
        ASSERT_THAT(found, SizeIs(2));
        EXPECT_TRUE(found[0].guildName == "龙骧卫" && found[0].guildPresidentName == "夜雨听风" &&
                    found[0].guildMemberCount == 1);
        // The names were taken, so the residents' guild and its leader both arrive with a 2 added,
        // and the guild of the person keeps its single member.
        EXPECT_TRUE(found[1].guildName == "龙骧卫2" && found[1].guildPresidentName == "夜雨听风2" &&
                    found[1].guildMemberCount == 30);
        std::string now;
        for (const PlayerRankInfo& row : person.ask(GetPlayerRankListReq{1}).rankLists)
            now += fmt::format("{} {} {} {}\n", row.Rank, row.nickName, row.guildName.value(), row.rankValue);
        // The first start has nothing to compare with. The second must give the same ranking line
        // for line, so a resident added again or changed would show.
        if (start == 1) {
            EXPECT_EQ(now, ranking) << "nobody arrives twice";
        }
        ranking = now;
    }
}

}  // namespace
}  // namespace vexa::server
