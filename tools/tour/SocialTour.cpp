// Guilds, chat, mail and profiles, among the residents of the server and, where a screen is to be seen empty, alone.
#include "Tour.h"
#include "lobby/chat/ChatLog.h"
#include "lobby/chat/Chat_Gui.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "support/Spans.h"
#include "support/TestClient.h"
#include "ui/hub/Ui_Manager.h"

namespace vexa {
namespace {

/// Someone who has played for a while.
void season(Player& player) {
    // Writes to the server alone, so the callers use it before logIn.
    StandInServer& server = player.server();
    server.setScore(player.id(), 1860);
    server.winLevels(player.id(), 47);
    server.setMatches(player.id(), 214, 139, 31);
}

/// The server's clock moves on while the game looks on.
void pass(Player& player, std::int64_t span, std::int64_t step = 5 * second) {
    // Goes in small steps so that the game can take in what the residents do along the way, where
    // one jump would bring it all at once. Four minutes in steps of five seconds are 48 advances.
    // A span that is no multiple of the step is overshot: 12 seconds become 15. The step must be
    // above zero, or the loop would not end.
    for (std::int64_t passed = 0; passed < span; passed += step) player.advanceServerClock(step);
}

// Needs a chat with a composer on screen. The guild's chat and the public one use the same object
// names, so it serves both.
void sayOwn(Player& player, const std::string& line) {
    player.fill("Composer/sendInput", line);
    player.tap("Composer/sendButton");
    player.settle();
}

/// The rows of a list that are shown, without its templates.
std::vector<GameObject*> rowsAfter(const GameObject& rowTemplate) {
    // Takes a copy of the parent's children, so erasing from it leaves the scene as it is. Hidden
    // siblings go, which covers further templates, and so does the given template even if it is
    // active. With nothing to show the result is empty, and callers that index it rely on rows
    // being there.
    std::vector<GameObject*> rows = rowTemplate.parent()->children();
    std::erase_if(rows, [&](const GameObject* row) { return !row->activeSelf() || row == &rowTemplate; });
    return rows;
}

void search(Player& player, const std::string& name) {
    player.fill("FindidInput", name);
    player.tap("Find_Btn");
    player.settle();
}

}  // namespace

VEXA_TOUR_LEG(guildSearch) {
    // Without residents nobody has founded a guild, so the list is empty.
    Player& alone = tour.launch({.serverResidents = false});
    alone.logIn();
    tour.visit("Union_Btn", "guild-none");

    Player& player = tour.launch();
    season(player);
    player.logIn();
    tour.visit("Union_Btn", "guild-list");
    search(player, "龙骧卫");
    tour.shoot("guild-full");
    // The first search found a guild with no room left; this one finds a guild that takes
    // applications, so JoinBtn can be tapped.
    search(player, "江东子弟");
    player.tap("JoinBtn");
    player.confirm();
    tour.shoot("guild-applied");
    player.tap("Tabs/Create");
    player.run(0.2f);
    player.fill("NameInput", "虎贲营");
    tour.visit("BadgeItem2", "guild-create");
}

// The guild is prepared through a bare client before the game logs in to the same account.
// Founding it, letting residents apply and giving out ranks would take far longer through the
// screens.
VEXA_TOUR_LEG(guildHall) {
    Player& player = tour.launch();
    season(player);
    StandInServer& server = player.server();
    {
        // The player has led the guild for a while, and residents have joined it.
        TestClient leader(server.port(), Player::usualAccount);
        // The server's answer carries the new guild's id, which the later requests need.
        const std::int64_t guild =
            leader.ask(pb::CreateGuildReq{"白马义从", "义之所至，生死相随。每日对战，一起冲榜！", 3}).guildInfo.guildId;
        leader.ask(pb::ChangeGuildInfoReq{
            .guildId = guild,
            .guildAnnouncement = std::string("本周目标：联盟排行进入前五。\n每晚八点一起对战，研究长矛兵配弓箭手的新阵"
                                             "型。\n连续七天不上线的成员会被请出联盟。")});
        // Three rounds of 15 minutes each. Residents apply as time passes, and whoever has applied
        // by the end of a round is let in.
        for (int round = 0; round < 3; ++round) {
            // Minute by minute and not in one go, so the residents get their turns to act in
            // between.
            for (int minutes = 0; minutes < 15; ++minutes) server.advance(minute);
            for (const pb::GuildMemberInfo& applicant : leader.ask(pb::GetJoinGuildRequestListReq{}).reqLists)
                leader.ask(pb::ApproveJoinGuildReq{guild, applicant.memberId, 1});
        }
        const std::vector<pb::GuildMemberInfo> members = leader.ask(pb::GetGuildMemberInfoReq{guild}).memberInfos;
        // Entries 1 and 2 are given ranks and entry 0 is left as it is. at() throws if fewer than
        // three members have joined, which stops the leg here instead of spoiling a later picture.
        leader.ask(pb::ChangeGuildMemberRightReq{guild, members.at(1).memberId, 3});
        leader.ask(pb::ChangeGuildMemberRightReq{guild, members.at(2).memberId, 2});
        // Nobody is approved in these last 12 minutes, so new applications are left over for the
        // picture of the applicants.
        for (int minutes = 0; minutes < 12; ++minutes) server.advance(minute);
    }
    player.logIn();
    player.tap("Union_Btn");
    player.settle();
    // The residents chat while the player has the guild open, so the player's own line comes after
    // theirs.
    pass(player, 4 * minute);
    sayOwn(player, "今晚八点老地方集合");
    // Leaves the guild and enters it again, so the home picture shows it as it looks on arrival.
    player.tap("TitleBar/Back");
    player.settle();

    tour.visit("Union_Btn", "guild-home");
    tour.visit("Home_Setting_Btn", "guild-settings");
    tour.visit("Change_Head", "guild-badges");
    // Another badge is picked and then turned down, so the guild keeps the one it was founded
    // with.
    player.tap("Change_Icon2");
    player.tap("Change_No");
    tour.visit("Tabs/Approval", "guild-applicants");
    tour.visit("Tabs/Member", "guild-members");
    // The rows are read after the member tab was opened, since they are made for that list. The
    // third one is taken, and at() throws if the list is shorter. The reference is used again
    // after the profile has been closed, so the list must not be rebuilt in between.
    GameObject& resident = *rowsAfter(*uiHub().union_Gui->ChatPanel->MemberItem).at(2);
    tour.visit(resident.at("DetailsBtn"), "profile-other");
    player.press(Key::Escape);
    player.tap(resident);
    tour.visit("Member_JobDropdown", "guild-appoint");
}

VEXA_TOUR_LEG(chat) {
    Player& alone = tour.launch({.serverResidents = false});
    alone.logIn();
    tour.visit("Chat_Btn", "chat-empty");

    Player& player = tour.launch();
    season(player);
    player.logIn();
    player.tap("Chat_Btn");
    player.settle();
    pass(player, 3 * minute);
    sayOwn(player, "有人来一局吗？");
    // Another minute lets residents write after the player, so the picture has the player's line
    // among theirs.
    pass(player, minute);
    // Filled in but not sent, to show the composer with a text in it.
    player.fill("Composer/sendInput", "火龙要用弓箭手对付");
    tour.shoot("chat");
    std::vector<GameObject*> lines = rowsAfter(*uiHub().chat_Gui->ChatScroll1->otherLine);
    const std::string own = std::to_string(player.id());
    // A row bears its sender's id as its name, or "system" for notices. With the player's own
    // lines gone as well, what remains was written by residents. The next line needs at least one
    // of them, because back() on an empty list is undefined.
    std::erase_if(lines, [&](const GameObject* line) { return line->name == "system" || line->name == own; });
    tour.visit(lines.back()->at("Head"), "chat-player");
    tour.visit("ReportButton", "chat-report");
    player.press(Key::Escape);
    player.tap("Chat_Btn");
    // The ban comes from the server while the player is in the chat, and its end is counted from
    // the time at which the server's clock started. The line sent next is refused with a dialog,
    // which is confirmed before the shot.
    player.server().banFromChat(player.id(), Player::startTime + 30 * hour);
    sayOwn(player, "你好");
    player.confirm();
    tour.shoot("chat-banned");
}

VEXA_TOUR_LEG(mail) {
    Player& player = tour.launch();
    // Moves the clock by 29 hours before each mail, so the three bear different dates and the last
    // one sent is the newest. The gifts are pairs of a prop number and a count.
    const auto send = [&](const std::string& title, const std::string& text,
                          const std::vector<std::pair<int, int>>& gifts) {
        const std::int64_t id = player.id();
        player.server().advance(29 * hour);
        player.server().sendMail(id, title, text, gifts);
    };
    // The one mail without gifts, so it can be read but has nothing to collect.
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
    // Reads the mail without gifts, which GetAllButton has no reason to touch. With this one read
    // and the gifts of the others collected, DelAllButton can clear the whole list.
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
    // Gives the profile a score, levels and a match record to show; without it the figures would
    // be those of a new player.
    season(player);
    player.logIn();
    tour.visit("PlayerInfo_Btn", "profile");
    tour.visit("ChangeHeadBtn", "profile-heads");
    // Picks a head on the page opened just before, so the tap depends on that visit.
    player.tap("Head21/Picture");
    tour.visit("ChangeNameBtn", "profile-rename");
}

}  // namespace vexa
