// Guilds, chat, mail and profiles, among a handful of other players.
#include <deque>

#include "Tour.h"
#include "support/Spans.h"
#include "support/TestClient.h"

namespace vexa {
namespace {

/// Other players, each with a picture, a score and some of the campaign behind them.
class Crowd {
public:
    explicit Crowd(Player& player) {
        StandInServer& server = player.server();
        server.setScore(player.id(), 1860);
        server.winLevels(player.id(), 47);
        server.setMatches(player.id(), 214, 139, 31);
        int n = 0;
        for (const char* name :
             {"赵子龙", "塞外孤鹰", "名字特别长的无敌大将军啊", "小乔", "IronWolf", "长安不良人", "北境之王"}) {
            TestClient& other = players_.emplace_back(server.port(), name);
            ++n;
            other.ask(pb::ChangePlayerHeadReq{40001 + n * 5});
            server.setScore(other.id, n * 937 % 2600);
            server.setMatches(other.id, n * 173, n * (130 - n * 9), n * 7);
            server.winLevels(other.id, n * 41 % 116, 2);
            server.setCardLevel(other.id, 40001, n + 1);
        }
    }

    TestClient& operator[](std::size_t index) { return players_.at(index); }

private:
    std::deque<TestClient> players_;
};

void say(Player& player, TestClient& speaker, int channel, const std::string& line) {
    speaker.ask(pb::SendChatMessageReq{channel, line});
    player.advanceServerClock(0);
}

void sayOwn(Player& player, const std::string& line) {
    player.fill("Composer/sendInput", line);
    player.tap("Composer/sendButton");
    player.settle();
}

}  // namespace

VEXA_TOUR_LEG(guildSearch) {
    Player& player = tour.launch();
    Crowd crowd(player);
    player.logIn();
    tour.visit("Union_Btn", "guild-none");

    const auto found = [&](std::size_t leader, const std::string& name, const std::string& manifesto, int badge) {
        return crowd[leader].ask(pb::CreateGuildReq{name, manifesto, badge}).guildInfo.guildId;
    };
    const std::int64_t riders = found(0, "白马义从", "义之所至，生死相随。每日对战，一起冲榜！", 3);
    found(1, "铁壁军团", "休闲养老，欢迎新人。", 1);
    found(2, "天下第一无敌常胜大联盟会",
          "我们是一群热爱排兵布阵的玩家，每周研究新阵型，互相切磋，共同进步。要求每天上线，积极参加对战，连续七天不上线"
          "的成员会被请出联盟，请大家谅解。",
          4);
    found(3, "江东子弟", "江东子弟多才俊，卷土重来未可知。", 2);
    found(4, "Night Watch", "", 1);
    player.tap("Random_Btn");
    player.settle();
    player.tap("Content/" + std::to_string(riders) + "/JoinBtn");
    player.confirm();
    tour.shoot("guild-list");
    player.tap("Tabs/Create");
    player.run(0.2f);
    player.fill("NameInput", "虎贲营");
    tour.visit("BadgeItem2", "guild-create");
}

VEXA_TOUR_LEG(guildHall) {
    Player& player = tour.launch();
    Crowd crowd(player);
    player.logIn();
    const std::int64_t guild =
        crowd[0].ask(pb::CreateGuildReq{"白马义从", "义之所至，生死相随。每日对战，一起冲榜！", 3}).guildInfo.guildId;
    crowd[0].ask(pb::ChangeGuildInfoReq{
        .guildId = guild,
        .guildAnnouncement = std::string("本周目标：联盟排行进入前十。\n每晚八点一起对战，研究长矛兵配弓箭手的新阵型。"
                                         "\n连续七天不上线的成员会被请出联盟。")});
    player.tap("Union_Btn");
    player.settle();
    player.tap("Content/" + std::to_string(guild) + "/JoinBtn");
    player.confirm();
    crowd[0].ask(pb::ApproveJoinGuildReq{guild, player.id(), 1});
    for (std::size_t i = 1; i < 7; ++i) {
        crowd[i].ask(pb::JoinGuildReq{guild});
        if (i < 5) crowd[0].ask(pb::ApproveJoinGuildReq{guild, crowd[i].id, 1});
    }
    crowd[0].ask(pb::ChangeGuildMemberRightReq{guild, crowd[2].id, 2});
    crowd[0].ask(pb::ChangeGuildMemberRightReq{guild, player.id(), 4});
    crowd[1].disconnect();
    crowd[6].disconnect();
    say(player, crowd[0], 2, "盟主之位就交给你了！");
    say(player, crowd[2], 2, "第三章第十二关怎么过？对面的投石车太凶了，我的步兵根本走不到跟前。");
    sayOwn(player, "用骑兵从两翼绕过去");
    player.tap("TitleBar/Back");
    player.settle();

    tour.visit("Union_Btn", "guild-home");
    tour.visit("Home_Setting_Btn", "guild-settings");
    tour.visit("Change_Head", "guild-badges");
    player.tap("Change_Icon2");
    player.tap("Change_No");
    tour.visit("Tabs/Approval", "guild-applicants");
    tour.visit("Tabs/Member", "guild-members");
    const std::string row = "MemberPanel/List/Viewport/Content/" + std::to_string(crowd[2].id);
    tour.visit(row + "/DetailsBtn", "profile-other");
    player.press(Key::Escape);
    player.tap(row);
    tour.visit("Member_JobDropdown", "guild-appoint");
}

VEXA_TOUR_LEG(chat) {
    Player& player = tour.launch();
    Crowd crowd(player);
    crowd[2].ask(pb::CreateGuildReq{"铁壁军团", "", 1});
    player.logIn();
    tour.visit("Chat_Btn", "chat-empty");
    say(player, crowd[1], 1, "有人来一局吗？");
    sayOwn(player, "来，等我换个阵型");
    say(player, crowd[2], 1, "铁壁军团招人啦！每日对战，互相切磋，新手老手都欢迎，直接搜索联盟名称申请就行。");
    say(player, crowd[3], 1, "好");
    say(player, crowd[4], 1, "GG, that dragon was brutal");
    player.fill("Composer/sendInput", "火龙要用弓箭手对付");
    tour.shoot("chat");
    tour.visit("Content/" + std::to_string(crowd[2].id) + "/Head", "chat-player");
    tour.visit("ReportButton", "chat-report");
    player.press(Key::Escape);
    player.tap("Chat_Btn");
    player.server().banFromChat(player.id(), Player::startTime + 30 * hour);
    sayOwn(player, "你好");
    player.confirm();
    tour.shoot("chat-banned");
}

VEXA_TOUR_LEG(mail) {
    Player& player = tour.launch();
    const auto send = [&](const std::string& title, const std::string& text,
                          const std::vector<std::pair<int, int>>& gifts) {
        const std::int64_t id = player.id();
        player.server().advance(29 * hour);
        player.server().sendMail(id, title, text, gifts);
    };
    send("停机维护公告", "服务器将于周四凌晨两点至四点停机维护，期间无法登录，请各位将军提前安排好对战时间。", {});
    send("关于近期部分兵种数值调整与平衡性改动的说明", "我们调整了火龙与投石车的伤害。", {{10002, 20}});
    send("赛季结算奖励",
         "尊敬的将军：\n恭喜你在上个赛季中取得了优异的成绩！这是为你准备的赛季奖励，请查收。\n新赛季已经开启，期待你再"
         "创佳绩。",
         {{10001, 3000}, {10002, 120}, {40021, 5}, {40011, 12}});
    player.logIn();
    tour.visit("Email_Btn", "mail");
    player.tap("GetButton");
    player.confirm();
    tour.shoot("mail-collected");
    player.tapText("停机维护公告");
    player.tap("GetAllButton");
    player.settle();
    player.confirm();
    player.tap("DelAllButton");
    player.confirm();
    tour.shoot("mail-empty");
}

VEXA_TOUR_LEG(profile) {
    Player& player = tour.launch();
    const Crowd crowd(player);
    player.logIn();
    tour.visit("PlayerInfo_Btn", "profile");
    tour.visit("ChangeHeadBtn", "profile-heads");
    player.tap("Head21/Picture");
    tour.visit("ChangeNameBtn", "profile-rename");
}

}  // namespace vexa
