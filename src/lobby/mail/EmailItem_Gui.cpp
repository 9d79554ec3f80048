/*
 * Fills one mail row with its texts, its remaining days and its state. `show` writes everything;
 * `showState` and `showOpened` update ever smaller parts of it, so reading or collecting need not
 * format the texts again.
 */
#include "lobby/mail/EmailItem_Gui.h"

#include <algorithm>

#include "data/store/LocalStore_Saves.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/mail/EmailManager.h"
#include "ui/widgets/LocalTime.h"

namespace vexa {
namespace {

/// Whole days, cut toward zero. Times before 1970 count as 1970, so that the difference cannot overflow.
std::int64_t daysUntil(std::int64_t time) {
    // Times are in milliseconds. With 36 hours left the result is 1, with 12 hours left 0, and 36
    // hours after expiry -1.
    constexpr std::int64_t day = 86'400'000, epoch = 0;
    return (std::max(time, epoch) - std::max(LocalStore_Saves::LoadNowTime(), epoch)) / day;
}

}  // namespace

VEXA_COMPONENT(EmailItem_Gui, title_txt, EmailTime_txt, SendName_txt, remain_txt, gift_img, OpenImg, toggle,
               bgUnopen_img, bgOpen_img, bgOpenClick_img, Gift, Gift_Get);

void EmailItem_Gui::show(const pb::EmailInfo& mail) const {
    title_txt->text = mail.Title;
    SendName_txt->text = mail.Sender;
    EmailTime_txt->text = localTimeText(mail.effectDate, "%-m-%d %H:%M");
    remain_txt->text = std::to_string(daysUntil(mail.expiredDate)) + "天后自动删除";
    showState(mail);
}

void EmailItem_Gui::showState(const pb::EmailInfo& mail) const {
    showOpened(!isUnread(mail));
    const bool taken = giftsOf(mail) == MailGifts::Taken;
    Gift->setActive(giftsOf(mail) != MailGifts::None);
    // Mail without attachments gets the untaken icon too, but its mark is hidden.
    gift_img->setSprite(taken ? "Email/giftget" : "Email/gift");
    Gift_Get->setActive(taken);
}

void EmailItem_Gui::showOpened(bool opened) const {
    const bool selected = toggle->isOn();
    // Exactly one of the three backgrounds is active, and selection wins over the read state. The
    // envelope ignores the selection.
    bgOpenClick_img->setActive(selected);
    bgOpen_img->setActive(!selected && opened);
    bgUnopen_img->setActive(!selected && !opened);
    OpenImg->setSprite(opened ? "Email/open" : "Email/unopen");
}

}  // namespace vexa
