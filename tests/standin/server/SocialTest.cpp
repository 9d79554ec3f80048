// Mail, chat, guilds and rankings: what players do to and see of one another.
#include "standin/server/ServerTest.h"

namespace vexa::server {
namespace {

// Three players share one server, with ann as founder wherever a guild is needed. foundGuild must
// run before admit, because it sets the guild id that admit sends. cat is built after the base
// class, whose port it needs.
class Social : public ServerTest {
protected:
    void foundGuild() { guild = ann.ask(CreateGuildReq{"虎贲营", "勇者无畏", 2}).guildInfo.guildId; }

    // Applies for the client, then has ann approve and set the right. ann must still hold enough
    // right for both, so call this before leadership passes on.
    void admit(TestClient& client, int right = 1) {
        client.ask(JoinGuildReq{guild});
        ann.ask(ApproveJoinGuildReq{guild, client.id, 1});
        ann.ask(ChangeGuildMemberRightReq{guild, client.id, right});
    }

    static int rightOf(TestClient& client) { return client.ask(GetPlayerGuildInfoReq{}).guildRight; }

    TestClient cat{port, "cat"};
    std::int64_t guild = 0;
};

// ann already has one letter with attachments, so there are three here, newest first, and the gift
// is at index 0. Once all are read, deletion removes just the one without attachments.
TEST_F(Social, MailIsPrivatePaysOnceAndKeepsUntakenGifts) {
    server.sendMail(ann.id, "通知", "没有附件");
    server.sendMail(ann.id, "礼物", "请查收", {{coinId, 7}});
    EXPECT_THAT(ann.take<NewEmailBDC>(), SizeIs(2));
    const auto mailbox = [&] { return ann.ask(GetAllEmailInfoReq{}).emailInfoes; };
    const std::int64_t gift = mailbox().at(0).emailId;
    EXPECT_TRUE(refuses(bob, ReadEmailReq{gift}, Reason::NoSuchMail));
    EXPECT_TRUE(refuses(bob, ReceiveEmailAttachmentReq{gift}, Reason::NoSuchMail));
    EXPECT_EQ(mailbox()[0].readStatus, 0);

    for (const EmailInfo& mail : mailbox()) ann.ask(ReadEmailReq{mail.emailId});
    ann.ask(DeleteReceivedEmailReq{});
    EXPECT_THAT(mailbox(), SizeIs(2));
    EXPECT_EQ(amountOf(ann.ask(ReceiveEmailAttachmentReq{gift}).Attachments, coinId), 7);
    EXPECT_TRUE(refuses(ann, ReceiveEmailAttachmentReq{gift}, Reason::AlreadyClaimed));
    EXPECT_EQ(ann.ask(ReceiveAllEmailAttachmentReq{}).Attachments, mailbox().at(1).Attachments);
    // Claiming a single taken gift again is refused, but claiming all with nothing left succeeds
    // and pays nothing.
    EXPECT_THAT(ann.ask(ReceiveAllEmailAttachmentReq{}).Attachments, IsEmpty());
    ann.ask(DeleteReceivedEmailReq{});
    EXPECT_THAT(mailbox(), IsEmpty());

    // The clock is set to the expiry time itself to check the boundary: at that exact moment the
    // letter no longer pays.
    server.setTime(bob.ask(GetAllEmailInfoReq{}).emailInfoes.at(0).expiredDate);
    EXPECT_THAT(bob.ask(ReceiveAllEmailAttachmentReq{}).Attachments, IsEmpty());
}

TEST_F(Social, ChatReachesItsChannelAndItsSender) {
    EXPECT_TRUE(refuses(ann, SendChatMessageReq{2, "有人吗"}, Reason::NoGuild));
    EXPECT_TRUE(refuses(ann, SendChatMessageReq{1, std::string(201, 'a')}, Reason::BadText));
    foundGuild();
    admit(bob);
    ann.ask(SendChatMessageReq{1, "世界"});
    ann.ask(SendChatMessageReq{2, "联盟"});
    EXPECT_THAT(ann.take<NewChatMessageBDC>(), SizeIs(2));
    EXPECT_THAT(cat.take<NewChatMessageBDC>(), SizeIs(1));
    const NewChatMessageBDC line = bob.take<NewChatMessageBDC>().at(1);
    EXPECT_TRUE(line.Message == "联盟" && line.chatInfo.memberRight == 4 &&
                line.chatInfo.playerDataInfo->cardTotalLevel == 2);

    bob.ask(MessageTipOffReq{ann.id, 1, ""});
    EXPECT_TRUE(refuses(bob, MessageTipOffReq{12345, 1, ""}, Reason::NoSuchPlayer));
    server.banFromChat(ann.id, server.now() + hour);
    // A banned sender gets an ordinary answer with the end of the ban, not a refusal. bob's
    // earlier lines were already taken, so any line found below would be this one.
    EXPECT_EQ(ann.ask(SendChatMessageReq{1, "喂"}).forbidChatExpiredTime, server.now() + hour);
    EXPECT_THAT(bob.take<NewChatMessageBDC>(), IsEmpty());
}

TEST_F(Social, AGuildIsFoundedFoundAndJoined) {
    EXPECT_FALSE(ann.ask(GetPlayerGuildInfoReq{}).guildInfo);
    foundGuild();
    EXPECT_TRUE(refuses(ann, CreateGuildReq{"第二个", "", 1}, Reason::InGuild));
    EXPECT_TRUE(refuses(bob, CreateGuildReq{"虎贲营", "", 1}, Reason::GuildNameTaken));
    EXPECT_TRUE(refuses(bob, CreateGuildReq{" ", "", 1}, Reason::BadGuildName));
    server.setCount(bob.id, coinId, tables().players.guildPrice - 1);
    EXPECT_TRUE(refuses(bob, CreateGuildReq{"穷人", "", 1}, Reason::GuildUnaffordable));

    // The percent sign is searched for as plain text; taken as a wildcard it would find the guild.
    EXPECT_THAT(bob.ask(SearchGuildReq{"%"}).guildInfos, IsEmpty());
    EXPECT_EQ(bob.ask(SearchGuildReq{"贲"}).guildInfos.at(0).guildPresidentName, "ann");
    EXPECT_THAT(bob.ask(GetRecommendGuildReq{}).guildInfos, SizeIs(1));
    EXPECT_TRUE(refuses(ann, ApproveJoinGuildReq{guild, bob.id, 1}, Reason::NoApplication));
    bob.ask(JoinGuildReq{guild});
    EXPECT_TRUE(refuses(bob, JoinGuildReq{guild}, Reason::AlreadyApplied));
    EXPECT_TRUE(refuses(bob, ApproveJoinGuildReq{guild, bob.id, 1}, Reason::NoGuild));
    EXPECT_EQ(ann.ask(GetJoinGuildRequestListReq{}).reqLists.at(0).memberId, bob.id);
    ann.ask(ApproveJoinGuildReq{guild, bob.id, 1});
    EXPECT_THAT(bob.take<ApproveJoinGuildBDC>(), SizeIs(1));
    EXPECT_EQ(cat.ask(GetPlayerInfoReq{bob.id}).guildName, "虎贲营");

    cat.ask(JoinGuildReq{guild});
    // The two are bob's and cat's applications, as ann has taken none until now. bob, a plain
    // member, is neither told of cat's nor shown it in the list.
    EXPECT_THAT(ann.take<JoinGuildBDC>(), SizeIs(2));
    EXPECT_THAT(bob.take<JoinGuildBDC>(), IsEmpty());
    EXPECT_THAT(bob.ask(GetJoinGuildRequestListReq{}).reqLists, IsEmpty());
    // Founding a guild withdraws the application cat had pending, so ann finds nothing to approve.
    cat.ask(CreateGuildReq{"别处", "", 1});
    EXPECT_TRUE(refuses(ann, ApproveJoinGuildReq{guild, cat.id, 1}, Reason::NoApplication));
    EXPECT_TRUE(refuses(cat, GetGuildMemberInfoReq{guild}, Reason::NoRight));
    EXPECT_TRUE(refuses(cat, ChangeGuildInfoReq{guild, "夺权"}, Reason::NoRight));
    EXPECT_TRUE(refuses(ann, ChangeGuildMemberRightReq{guild, cat.id, 0}, Reason::NotMember));
}

// Rights run from 4 for the leader down to 1, and setting 0 removes a member. bob at 3 may edit
// the guild and dismiss cat, but may not raise cat to 3 or remove the leader.
TEST_F(Social, RightsDecideWhoMayDoWhat) {
    foundGuild();
    admit(bob, 3);
    admit(cat, 2);
    EXPECT_TRUE(refuses(cat, ChangeGuildInfoReq{guild, "x"}, Reason::NoRight));
    EXPECT_TRUE(refuses(cat, ChangeGuildMemberRightReq{guild, cat.id, 1}, Reason::NoRight));
    EXPECT_TRUE(refuses(bob, ChangeGuildMemberRightReq{guild, cat.id, 3}, Reason::NoRight));
    EXPECT_TRUE(refuses(bob, ChangeGuildMemberRightReq{guild, ann.id, 0}, Reason::NoRight));
    EXPECT_TRUE(refuses(ann, ChangeGuildMemberRightReq{guild, ann.id, 1}, Reason::NoRight));
    EXPECT_TRUE(refuses(bob, DisbandGuildReq{}, Reason::NoRight));
    EXPECT_TRUE(refuses(ann, QuitGuildReq{}, Reason::LeaderStays));

    // Fields left out of the request keep their stored values: the manifesto and head 2 still come
    // from foundGuild.
    bob.ask(ChangeGuildInfoReq{.guildId = guild, .guildAnnouncement = "今晚\n集合"});
    const GuildInfo hall = cat.ask(GetPlayerGuildInfoReq{}).guildInfo.value();
    EXPECT_TRUE(hall.guildAnnouncement == "今晚\n集合" && hall.guildManifesto == "勇者无畏" && hall.guildHeadId == 2);

    bob.ask(ChangeGuildMemberRightReq{guild, cat.id, 0});
    EXPECT_THAT(cat.take<PlayerInfoChangeBDC>(), SizeIs(1));
    EXPECT_EQ(cat.ask(GetPlayerInfoReq{cat.id}).playerInfo.guildId, 0);
    admit(cat);
    // Giving 4 to another hands over the leadership: bob goes from 3 to 4 and ann drops to 3,
    // after which ann may quit.
    ann.ask(ChangeGuildMemberRightReq{guild, bob.id, 4});
    EXPECT_THAT((std::vector{rightOf(ann), rightOf(bob), rightOf(cat)}), ElementsAre(3, 4, 1));
    ann.ask(QuitGuildReq{});
    // This application is still pending when the guild is disbanded, yet asking again below gives
    // NoSuchGuild, not AlreadyApplied.
    ann.ask(JoinGuildReq{guild});
    bob.ask(DisbandGuildReq{});
    EXPECT_THAT(cat.take<PlayerInfoChangeBDC>(), SizeIs(1));
    EXPECT_EQ(rightOf(cat), 0);
    EXPECT_TRUE(refuses(ann, JoinGuildReq{guild}, Reason::NoSuchGuild));
}

TEST_F(Social, AGuildHoldsThirty) {
    foundGuild();
    bob.ask(JoinGuildReq{guild});
    // ann is the first member, so 29 passes make 30. Each recruit's client is gone after its pass,
    // yet the membership remains.
    for (int members = 1; members < 30; ++members) {
        TestClient recruit(port, fmt::format("recruit {}", members));
        admit(recruit);
    }
    EXPECT_THAT(ann.ask(GetGuildMemberInfoReq{guild}).memberInfos, SizeIs(30));
    EXPECT_TRUE(refuses(ann, ApproveJoinGuildReq{guild, bob.id, 1}, Reason::GuildFull));
    EXPECT_TRUE(refuses(cat, JoinGuildReq{guild}, Reason::GuildFull));
    EXPECT_THAT(cat.ask(GetRecommendGuildReq{}).guildInfos, IsEmpty());
}

TEST_F(Social, RankingsOrderPlayersAndGuildsAndPayThePlaceMonthly) {
    foundGuild();
    admit(bob);
    server.setScore(ann.id, 10);
    server.setScore(bob.id, 90);
    // cat's card total becomes 6: it starts at 2, and raising one card from 1 to 5 adds 4.
    server.setCardLevel(cat.id, man, 5);
    server.setCount(ann.id, diamondId, 5000);
    server.setCount(bob.id, coinId, 5000);
    int type = 0;
    // The pairs must stay in the order of ranking types 1 to 4: score, card levels, diamonds,
    // coins.
    for (const auto& [name, value] : {std::pair{"bob", 90}, {"cat", 6}, {"ann", 5000}, {"bob", 5000}}) {
        const PlayerRankInfo first = cat.ask(GetPlayerRankListReq{++type}).rankLists.at(0);
        EXPECT_TRUE(first.nickName == name && first.rankValue == value) << type;
    }
    const GuildRankInfo own = bob.ask(GetGuildRankListReq{}).rankInfo.value();
    // The guild's value sums its members' scores, 10 + 90, and its level sums their card levels, 2
    // + 2.
    EXPECT_TRUE(own.Rank == 1 && own.rankValue == 100 && own.totalLevel == 4);
    EXPECT_FALSE(cat.ask(GetGuildRankListReq{}).rankInfo);

    const PlayerRankInfo second = ann.ask(GetPlayerRankListReq{1}).rankInfo;
    EXPECT_TRUE(second.Rank == 2 && second.guildName == "虎贲营");
    // Noon of 10 March plus 22 days is 1 April, when the place held in March is paid. The further
    // day checks that April does not pay again. Leading ranking 2 brings cat no letter.
    server.advance(22 * day);
    server.advance(day);
    const auto letters = ann.take<NewEmailBDC>();
    ASSERT_THAT(letters, SizeIs(1));
    EXPECT_EQ(letters[0].newEmails.at(0).Attachments, second.Rewards);
    EXPECT_THAT(cat.take<NewEmailBDC>(), IsEmpty());
}

}  // namespace
}  // namespace vexa::server
