/*
 * Lets the logged-in player and a second client, Bob, talk on the world and guild channels and
 * checks what each side gets. Bob's requests go straight to the server, and catchUp then lets the
 * player's game take in what followed. Guild lines appear in two places, the chat window and the
 * guild hall's pane, which have a log and a composer each and must agree. The other cases cover
 * the limits on sending, the length of the logs, layout, reporting and bans.
 */
#include "engine/scene/Clock.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chat/ChatComposer.h"
#include "lobby/chat/ChatLog.h"
#include "lobby/chat/Chat_Gui.h"
#include "lobby/chat/UnionChat_Gui.h"
#include "lobby/guild/Union_Chat.h"
#include "lobby/guild/Union_Gui.h"
#include "support/game/SocialTest.h"
#include "ui/dialog/Message_Gui.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ChatJourney : public SocialTest {
protected:
    ChatJourney() { player.logIn(); }

    static Chat_Gui& chat() { return *uiHub().chat_Gui; }
    static UnionChat_Gui& pane() { return *uiHub().union_Gui->ChatPanel->Chat_gui; }

    // Reads the rows of a log whether or not its window is open, which lets a test compare the
    // chat window with the guild pane.
    static std::vector<std::string> lines(const ChatLog& log) {
        std::vector<std::string> texts;
        for (const GameObject* row : rowsOf(*log.otherLine))
            texts.push_back(row->require<ChatItem_Gui>().Content_txt->text);
        return texts;
    }
    static ChatItem_Gui& lastLine(const ChatLog& log) { return rowsOf(*log.otherLine).back()->require<ChatItem_Gui>(); }

    // The default composer is looked up anew at each call and belongs to the chat window. Lines
    // for the guild hall must name the pane's composer.
    void say(const std::string& text, const ChatComposer& composer = *chat().composer) {
        player.fill(composer.sendInput, text);
        tap(composer.sendButton);
    }

    void bobSays(int channel, const std::string& text) {
        bob.ask(pb::SendChatMessageReq{channel, text});
        catchUp();
    }

    // The application has to reach the server before Bob can approve it, hence the settle in
    // between. The final catchUp brings the approval to the player's game.
    void joinBobsGuild() {
        const std::int64_t guild = bob.ask(pb::CreateGuildReq{"白马义从", "", 1}).guildInfo.guildId;
        uiHub().netManager->joinGuildReq(guild);
        player.settle();
        bob.ask(pb::ApproveJoinGuildReq{guild, player.id(), 1});
        catchUp();
    }
};

TEST_F(ChatJourney, TwoPlayersTalkOnBothChannels) {
    bobSays(worldChannel, "<color=#ff0000>有人吗</color>");
    EXPECT_THAT(player.texts("Chat_Btn"), Contains("Bob:<color=#ff0000>有人吗</color>"));
    tap("Chat_Btn");
    const ChatComposer& composer = *chat().composer;
    EXPECT_FALSE(composer.sendButton->interactable);
    player.fill(composer.sendInput, "我在");
    player.press(Key::Enter);
    player.settle();
    EXPECT_EQ(composer.sendInput->text(), "");
    // The player's own line has no head button, unlike the lines of others, whose button opens the
    // sender panel.
    EXPECT_FALSE(lastLine(*chat().ChatScroll1).head_btn);
    EXPECT_THAT(player.texts(chat()), IsSupersetOf({"<color=#ff0000>有人吗</color>", "我在"}));
    EXPECT_EQ(bob.take<pb::NewChatMessageBDC>().back().Message, "我在");

    tap("GroupToogle");
    say("有盟友吗");
    confirm("你还没有加入联盟");
    // A refused line stays in the input so that it is not lost; an accepted one clears it.
    EXPECT_EQ(composer.sendInput->text(), "有盟友吗");
    joinBobsGuild();
    bobSays(guildChannel, "欢迎");
    EXPECT_EQ(lastLine(*chat().ChatScroll2).Position_txt->text, "【盟主】");
    say("多谢");
    player.tapAt({1200, 360});
    tap("Union_Btn");
    say("大厅真气派", *pane().composer);
    EXPECT_EQ(pane().composer->sendInput->text(), "");

    // The guild log opens with the notice of the player's joining. The last two lines were sent
    // from different composers, yet both logs hold all four, and the world log still has its two.
    const std::vector<std::string> guildLines{"欢迎 常胜将军 加入联盟！", "欢迎", "多谢", "大厅真气派"};
    EXPECT_EQ(lines(*pane().ChatContent), guildLines);
    EXPECT_EQ(lines(*chat().ChatScroll2), guildLines);
    EXPECT_EQ(lines(*chat().ChatScroll1).size(), 2u);
}

TEST_F(ChatJourney, TheGuardRefusesRepeatsAndMoreThanTenLinesAMinute) {
    tap("Chat_Btn");
    for (int i = 0; i < 5; ++i) say("第" + std::to_string(i));
    // Only four other lines lie between the two uses of "第0", so it is refused. In the next loop
    // "第5" makes it five, and the same text passes.
    say("第0");
    confirm("禁止发送相同聊天内容");
    for (const char* text : {"第5", "第0", "第7", "第8", "第9"}) say(text);
    // Five lines from the first loop and five from the second make ten, so both of these are
    // refused, and Bob has received exactly ten.
    for (const char* text : {"太快", "还是太快"}) {
        say(text);
        confirm("消息发送过于频繁");
    }
    EXPECT_EQ(bob.take<pb::NewChatMessageBDC>().size(), 10u);

    // A full minute passes, but the clock starts afresh after 55 seconds. Send times compared with
    // its reading would lie in the future and keep the player blocked. "太快" also passes the repeat
    // check, since its refused attempt was never sent.
    player.run(55);
    gameClock().restart();  // As a battle does.
    player.run(5);
    say("太快");
    EXPECT_EQ(lines(*chat().ChatScroll1).back(), "太快");
}

TEST_F(ChatJourney, EachChannelKeepsItsNewestHundredLinesAndShowsTheLast) {
    joinBobsGuild();
    bobSays(worldChannel, "世界");
    // Bob's client sends bare requests, so the ten lines a minute that hold for the player's
    // composer do not stop him.
    for (int i = 1; i <= 102; ++i) bob.ask(pb::SendChatMessageReq{guildChannel, std::to_string(i)});
    catchUp();
    // The joining notice and Bob's 102 lines make 103. Dropping the oldest three, the notice, "1"
    // and "2", leaves "3" in front. The single world line stays, as each channel is trimmed on its
    // own.
    for (const ChatLog* log : {&*chat().ChatScroll2, &*pane().ChatContent}) {
        ASSERT_EQ(lines(*log).size(), 100u);
        EXPECT_EQ(lines(*log).front(), "3");
    }
    EXPECT_THAT(lines(*chat().ChatScroll1), ElementsAre("世界"));
    tap("Chat_Btn");
    tap("GroupToogle");
    EXPECT_THAT(player.texts(), Contains("102"));
}

TEST_F(ChatJourney, LongNamesAndLinesStayInsideTheirRows) {
    joinBobsGuild();
    bob.ask(pb::ChangePlayerNameReq{"名字特别长的无敌大将军啊"});
    player.server().setScore(bob.id, 99999);
    const auto expectInside = [&](const ChatLog& log) {
        std::string chinese;
        for (int i = 0; i < 200; ++i) chinese += "长";
        // Chinese text can wrap after any character, while 200 Ws form a single word without a
        // place to break.
        for (const std::string& text : {chinese, std::string(200, 'W')}) {
            bobSays(guildChannel, text);
            const ChatItem_Gui& line = lastLine(log);
            const Area row = Rect::of(line.object()).onScreen();
            for (const Rect* part : line.object().getAllInChildren<Rect>()) {
                if (!part->object().active()) continue;
                const Area area = part->onScreen();
                EXPECT_TRUE(area.min.x >= row.min.x - 1 && area.max.x <= row.max.x + 1 && area.min.y >= row.min.y - 1)
                    << part->object().path();
            }
            // A text's rectangle can lie inside the row while its glyphs run out of it, so the
            // height the text needs is compared as well. One unit is allowed for rounding.
            EXPECT_LE(line.Content_txt->preferredHeight(), line.Content_txt->rect().height() + 1);
        }
    };
    tap("Chat_Btn");
    tap("GroupToogle");
    expectInside(*chat().ChatScroll2);
    tap(chat().closeButton);
    tap("Union_Btn");
    expectInside(*pane().ChatContent);
}

TEST_F(ChatJourney, TheSenderPanelReportsThePlayerOpenedLast) {
    tap("Chat_Btn");
    // The line on an unknown channel must be dropped without disturbing the next one. That one
    // comes without statistics, and the panel must show zeros for it, with no division by zero
    // matches.
    receive(pb::NewChatMessageBDC{7, {}, "no such channel"});
    receive(pb::NewChatMessageBDC{worldChannel, {.playerInfo = {.userId = 5, .nickName = "无名"}}, "no statistics"});
    player.step();
    tap(lastLine(*chat().ChatScroll1).head_btn);
    EXPECT_THAT(player.texts(chat().PlayerInfoPanel), IsSupersetOf({"无名", "0", "0%"}));
    player.tapAt({20, 20});

    // 7 wins in 9 matches are 77.7 percent, shown as 77%: the share is cut off, not rounded.
    player.server().setMatches(bob.id, 9, 7, 0);
    player.server().winLevels(bob.id, 23);
    bobSays(worldChannel, "广告");
    tap(lastLine(*chat().ChatScroll1).head_btn);
    EXPECT_THAT(player.texts(chat().PlayerInfoPanel), IsSupersetOf({"Bob", "9", "77%", "20%"}));
    tap(chat().ReportButton);
    tap(chat().ReportSendButton);
    confirm("举报成功");  // The server knows no player 5.
}

TEST_F(ChatJourney, ABanLocksBothInputs) {
    joinBobsGuild();
    player.server().banFromChat(player.id(), Player::startTime + 30 * hour);
    tap("Chat_Btn");
    // The composer still accepts this line; the server's refusal is what tells the game of the
    // ban. Afterwards the guild pane must be locked too, although nothing was sent from it.
    say("你好");
    confirm("您被禁言中");
    const auto expectLocked = [&](const ChatComposer& composer) {
        tap(composer.sendInput);
        EXPECT_FALSE(composer.sendInput->focused());
        EXPECT_FALSE(composer.sendButton->interactable);
        // The ban ends 30 hours after startTime, which the game shows as noon on 10 March, hence
        // 18:00 on the 11th.
        EXPECT_THAT(player.texts(composer), Contains("禁言至 2026年03月11日 18:00"));
    };
    expectLocked(*chat().composer);
    tap(chat().closeButton);
    tap("Union_Btn");
    expectLocked(*pane().composer);
}

}  // namespace
}  // namespace vexa
