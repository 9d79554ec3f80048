// Each player's mailbox.
#include "net/protocol/MailMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

constexpr int systemMail = 1;
/// A mail's `receiveStatus`.
constexpr int noGifts = 0;
// A mail with attachments starts here and moves once to giftsTaken; one without stays at noGifts.
constexpr int giftsWaiting = 1;
constexpr int giftsTaken = 2;

Items attachmentsOf(Store& store, std::int64_t mail) {
    Items items;
    for (const auto& row : store.rows("SELECT id, count FROM attachment WHERE mail = ? ORDER BY rowid", {mail})) {
        items.push_back({row.integer(0), row.integer(1)});
    }
    return items;
}

/// Newest first.
std::vector<pb::EmailInfo> mailboxOf(Player& player) {
    // Expired mail is deleted whenever the mailbox is read, so whatever goes through here never
    // meets it. A mail is already gone at the very second it expires.
    player.store.run("DELETE FROM mail WHERE player = ? AND expires <= ?", {player.id, player.realm.now});
    std::vector<pb::EmailInfo> mailbox;
    for (const auto& row : player.store.rows(
             "SELECT id, title, isRead, gifts, sent, expires, text FROM mail WHERE player = ? ORDER BY id DESC",
             {player.id})) {
        // Attachments are listed even after they are taken; receiveStatus tells the client whether
        // they can still be claimed.
        mailbox.push_back({.emailId = row.wide(0),
                           .Title = row.text(1),
                           .Sender = player.tables.texts.mailSender,
                           .Attachments = player.tables.toProps(attachmentsOf(player.store, row.wide(0))),
                           .readStatus = row.integer(2),
                           .receiveStatus = row.integer(3),
                           .effectDate = row.wide(4),
                           .expiredDate = row.wide(5),
                           .Context = row.text(6),
                           .emailType = systemMail});
    }
    return mailbox;
}

// Searching the player's own mailbox also checks ownership: an id that is unknown, expired or
// another player's gets the same refusal. The answers rely on this before they run statements that
// name a mail by id alone.
pb::EmailInfo ownMail(Player& player, std::int64_t id) {
    for (const pb::EmailInfo& mail : mailboxOf(player)) {
        if (mail.emailId == id) return mail;
    }
    throw Refusal(Reason::NoSuchMail);
}

// Marks the gifts as taken and the mail as read, then returns the items for the caller to grant.
// It does not look at the old state, so callers must first see that the gifts are waiting, or they
// would be handed out twice.
Items detachGifts(Store& store, std::int64_t mail) {
    store.run("UPDATE mail SET gifts = ?, isRead = 1 WHERE id = ?", {giftsTaken, mail});
    return attachmentsOf(store, mail);
}

}  // namespace

void sendMail(Player& player, const Letter& letter) {
    const Time now = player.realm.now;
    // The mail goes in first because its attachments need its id.
    const std::int64_t mail =
        player.store.insert("INSERT INTO mail (player, title, text, sent, expires, gifts) VALUES (?, ?, ?, ?, ?, ?)",
                            {player.id, letter.title, letter.text, now, now + player.tables.players.mailDays * day,
                             letter.attachments.empty() ? noGifts : giftsWaiting});
    for (const Item item : letter.attachments) {
        player.store.run("INSERT INTO attachment VALUES (?, ?, ?)", {mail, item.id, item.count});
    }
    // Read back only after the attachments are stored, so the notice shows them. As the reading
    // drops expired mail, mailDays must be above zero; otherwise the new letter would vanish at
    // once and ownMail would throw.
    player.send(pb::NewEmailBDC{{ownMail(player, mail)}});
}

pb::GetAllEmailInfoResp answer(Player& me, const pb::GetAllEmailInfoReq&) {
    return {mailboxOf(me)};
}

pb::ReadEmailResp answer(Player& me, const pb::ReadEmailReq& request) {
    me.store.run("UPDATE mail SET isRead = 1 WHERE id = ?", {ownMail(me, request.emailId).emailId});
    return {};
}

pb::ReceiveEmailAttachmentResp answer(Player& me, const pb::ReceiveEmailAttachmentReq& request) {
    const int gifts = ownMail(me, request.emailId).receiveStatus;
    // The refusal tells gifts already taken from a mail that never had any.
    require(gifts == giftsWaiting, gifts == giftsTaken ? Reason::AlreadyClaimed : Reason::NothingToClaim);
    return {me.grant(detachGifts(me.store, request.emailId))};
}

pb::ReceiveAllEmailAttachmentResp answer(Player& me, const pb::ReceiveAllEmailAttachmentReq&) {
    // The gifts of all waiting mails are gathered into one list, so there is a single grant and a
    // single reply. With nothing waiting, the list is empty and nothing is refused.
    Items all;
    for (const pb::EmailInfo& mail : mailboxOf(me)) {
        if (mail.receiveStatus != giftsWaiting) continue;
        for (const Item item : detachGifts(me.store, mail.emailId)) all.push_back(item);
    }
    return {me.grant(all)};
}

pb::DeleteReceivedEmailResp answer(Player& me, const pb::DeleteReceivedEmailReq&) {
    // Unread mail stays, and so does read mail whose gifts are still waiting.
    me.store.run("DELETE FROM mail WHERE player = ? AND isRead AND gifts != ?", {me.id, giftsWaiting});
    return {};
}

}  // namespace vexa::server
