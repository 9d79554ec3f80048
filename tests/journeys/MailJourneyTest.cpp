/*
 * Drives the mail screen against a test server and checks rows, requests, coins and the lobby's
 * red dot. A test puts mail in place with send(), which goes through the server, or with
 * receive(), which hands the game a list the server does not hold. It then taps rows and buttons
 * and reads the result back through row() and column(). Row indexes count from the top of the
 * current list, so an arriving or deleted mail changes which mail an index means. The welcome
 * mail, with its gift of 500 coins, is there from the start.
 */
#include "data/store/LocalStore_Saves.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/mail/EmailItem_Gui.h"
#include "lobby/mail/Email_Gui.h"
#include "support/game/SocialTest.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr const char* welcome = "欢迎来到两军对垒";

class MailJourney : public SocialTest {
protected:
    MailJourney() { player.logIn(); }

    static Email_Gui& screen() { return *uiHub().email_Gui; }
    static bool redDot() { return uiHub().main_Gui->emailRed->activeSelf(); }
    static EmailItem_Gui& row(std::size_t index) {
        return rowsOf(*screen().EmailItem).at(index)->require<EmailItem_Gui>();
    }

    // The label is a pointer to member, so one helper reads the titles by default and remain_txt
    // where the days are checked.
    static std::vector<std::string> column(Ref<Text> EmailItem_Gui::*label = &EmailItem_Gui::title_txt) {
        std::vector<std::string> texts;
        for (const GameObject* row : rowsOf(*screen().EmailItem))
            texts.push_back((row->require<EmailItem_Gui>().*label)->text);
        return texts;
    }

    // The hour's step gives each mail a later time than the last, which the newest-first order in
    // the tests relies on.
    void send(const std::string& title, const std::vector<std::pair<int, int>>& gifts = {}) {
        player.server().advance(hour);
        player.server().sendMail(player.id(), title, title + "的正文", gifts);
        catchUp();
    }
};

TEST_F(MailJourney, MailIsReadCollectedAndDeletedWithTheRedDotRightThroughout) {
    EXPECT_TRUE(redDot());
    send("公告");
    send("奖励", {{10001, 300}, {10002, 7}});
    const int coins = LocalStore_Saves::LoadCoins();
    tap("Email_Btn");
    EXPECT_THAT(player.texts(screen()),
                IsSupersetOf({"(3)", "奖励的正文", "发件人:军需处", "金币 300", "钻石 7", "3-10 14:00"}));

    tap(screen().GetButton);
    confirm("金币 300");
    EXPECT_EQ(LocalStore_Saves::LoadCoins(), coins + 300);
    EXPECT_TRUE(player.shown(row(0).Gift_Get));
    requests.take();
    // Three taps cost one request: row 0 was read when the screen opened, row 1 is read by the
    // first tap, and the second tap on it sends nothing.
    for (const int index : {1, 0, 1}) {
        tap(row(index));
        EXPECT_FALSE(player.shown(screen().GetButton));
        EXPECT_EQ(player.shown(screen().GiftItemPanel), index == 0);
    }
    EXPECT_THAT(requests.take(), ElementsAre(230));
    // The welcome mail in row 2 is still unread and keeps the dot lit until it is tapped.
    EXPECT_TRUE(redDot());
    tap(row(2));
    EXPECT_FALSE(redDot());

    send("新邮件");
    EXPECT_TRUE(redDot());
    EXPECT_THAT(column(), ElementsAre("新邮件", "奖励", "公告", welcome));
    EXPECT_TRUE(player.shown(screen().noSelection));
    EXPECT_FALSE(player.shown(screen().GetButton));
    tap(screen().DelAllButton);
    confirm("是否删除所有已读邮件");
    // The welcome mail has been read, but its gift is not collected yet, so deleting the read
    // mails spares it.
    EXPECT_THAT(column(), ElementsAre("新邮件", welcome));

    tap(screen().GetAllButton);
    confirm("金币 500");
    EXPECT_EQ(LocalStore_Saves::LoadCoins(), coins + 800);
    tap(row(0));
    EXPECT_FALSE(redDot());
    tap(screen().DelAllButton);
    player.confirm();
    tap(screen().CloseButton);
    tap("Email_Btn");
    EXPECT_THAT(column(), IsEmpty());
    EXPECT_EQ(screen().CountNum_txt->text, "(0)");
}

TEST_F(MailJourney, AReplyGoesToTheMailThatWasAskedFor) {
    send("奖励", {{10001, 300}});
    tap("Email_Btn");
    requests.take();
    // All within one frame, as on a slow link.
    screen().GetButton->onClick();
    screen().GetButton->onClick();
    for (const int index : {1, 0, 1}) row(index).toggle->setOn(true);
    // The second click adds no request while the first is unanswered, and row 0 was already read,
    // so one collect and one read go out.
    EXPECT_THAT(requests.take(), ElementsAre(231, 230));
    player.settle();
    confirm("金币 300");
    // Row 1 is selected by the time the reply is handled, yet the mark belongs on row 0, whose
    // gift was asked for.
    EXPECT_TRUE(player.shown(row(0).Gift_Get));
    EXPECT_FALSE(player.shown(row(1).Gift_Get));

    screen().GetButton->onClick();
    // The list is emptied while the welcome mail's collect is under way; its reply must still
    // announce the 500 coins.
    receive(pb::GetAllEmailInfoResp{});
    player.settle();
    confirm("金币 500");
}

TEST_F(MailJourney, ARefusalDoesNotShiftLaterReplies) {
    const auto expired = pb::EmailInfo{.emailId = 999, .Attachments = {{.Id = 10001}}, .receiveStatus = 1};
    // The server has no mail 999, so both the read on opening and the later collect are refused.
    receive(pb::GetAllEmailInfoResp{{expired}});
    tap("Email_Btn");
    confirm("邮件不存在或已过期");
    tap(screen().GetButton);
    confirm("邮件不存在或已过期");

    send("奖励", {{10001, 300}});
    tap(row(1));
    tap(row(0));
    EXPECT_FALSE(redDot());
    tap(screen().GetButton);
    player.confirm();
    EXPECT_TRUE(player.shown(row(0).Gift_Get));
}

TEST_F(MailJourney, UnreadMailComesFirstAndDaysAreCutTowardZero) {
    const std::int64_t now = LocalStore_Saves::LoadNowTime();
    receive(pb::GetAllEmailInfoResp{{
        {.emailId = 1, .Title = "read", .readStatus = 1, .effectDate = now, .expiredDate = now - 30 * hour},
        {.emailId = 2, .Title = "newer", .effectDate = now - hour, .expiredDate = now + 36 * hour},
        {.emailId = 3, .Title = "older", .effectDate = now - 2 * hour, .expiredDate = now + 10 * hour},
    }});
    // The read mail has the latest effectDate and still comes last: unread goes before date.
    EXPECT_THAT(column(), ElementsAre("newer", "older", "read"));
    // 36 hours give 1 day, 10 give 0 and -30 give -1, where rounding down would give -2.
    EXPECT_THAT(column(&EmailItem_Gui::remain_txt), ElementsAre("1天后自动删除", "0天后自动删除", "-1天后自动删除"));
}

}  // namespace
}  // namespace vexa
