// Guilds: founding, finding, joining, rights and leaving. Officers act only on members of a lower right.
#include "net/protocol/GuildMessages.h"
#include "net/protocol/GuildRight.h"
#include "net/protocol/PlayerMessages.h"
#include "standin/server/core/Text.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

using GuildId = std::int64_t;

using namespace guild_right;

// Keeps guilds, their members and the applications to join. Membership lives in the player row as
// a guild and a right, and changes through setRight, except when a guild is disbanded. Requests
// first check the caller's right, then write, then tell the members and the residents. A guild
// needs a leader at all times, because guildInfo finds it through the leader's row.
constexpr int badgeCount = 4;
constexpr int listLength = 20;

pb::GuildInfo guildInfo(Store& store, GuildId id) {
    // The join on the leader supplies the id and name shown with the guild. A guild whose leader
    // is not set yet gives no row and is refused as unknown.
    const auto row = store.row(
        "SELECT guild.name, badge, manifesto, player.id, player.name, (SELECT count(*) FROM player WHERE guild = ?1), "
        "announcement FROM guild JOIN player ON player.guild = guild.id WHERE guild.id = ?1 AND guildRight = ?2",
        {id, leader});
    require(row.has_value(), Reason::NoSuchGuild);
    return {id, row->text(0), row->integer(1), row->text(2), row->wide(3), row->text(4), row->integer(5), row->text(6)};
}

/// For those outside, who are not to read the announcements.
std::vector<pb::GuildInfo> listed(Store& store, const std::vector<Store::Row>& ids) {
    std::vector<pb::GuildInfo> guilds;
    // emplace_back returns the new entry, from which the announcement is then removed.
    for (const auto& row : ids) guilds.emplace_back(guildInfo(store, row.wide(0))).guildAnnouncement.reset();
    return guilds;
}

std::vector<pb::GuildMemberInfo> described(Realm& realm, const std::vector<Store::Row>& idsAndRights) {
    std::vector<pb::GuildMemberInfo> members;
    // Expects the player's id in the first column and the right in the second, whatever query the
    // rows come from.
    for (const auto& row : idsAndRights) {
        const Player player(realm, row.wide(0));
        members.push_back({player.id, row.integer(1), player.info(), player.statistics()});
    }
    return members;
}

/// The player's right in the guild that a request names; refuses anyone below `least`.
int rightIn(const Player& player, GuildId guild, int least) {
    const Membership member = membershipOf(player);
    require(member.guild != 0, Reason::NoGuild);
    // A member of another guild gets the same refusal as one whose right is too low.
    require(member.guild == guild && member.right >= least, Reason::NoRight);
    return member.right;
}

/// Right 0 takes the player out of the guild.
void setRight(Player& player, GuildId guild, int right) {
    // iif treats 0 as false, so expelling writes NULL as the guild and 0 as the right in one
    // statement.
    player.store.run("UPDATE player SET guild = iif(?2, ?1, NULL), guildRight = ?2 WHERE id = ?3",
                     {guild, right, player.id});
    // Joining one guild drops the applications to all others, so a player with a guild has none
    // waiting.
    player.store.run("DELETE FROM application WHERE player = ?", {player.id});
}

void requireRoom(Store& store, GuildId guild) {
    // Goes through guildInfo and therefore also refuses a guild that does not exist.
    require(guildInfo(store, guild).guildMemberCount < guildCapacity, Reason::GuildFull);
}

void checkPresentation(int badge, const std::string& manifesto, const std::string& announcement) {
    require(badge >= 1 && badge <= badgeCount, Reason::BadRequest);
    require(isParagraph(manifesto, longestManifesto) && isParagraph(announcement, longestAnnouncement),
            Reason::BadText);
}

}  // namespace

Membership membershipOf(const Player& player) {
    const auto row = player.store.row(
        "SELECT guild.id, guildRight, guild.name, badge FROM player JOIN guild ON guild.id = player.guild WHERE "
        "player.id = ?",
        {player.id});
    // Without a guild the join finds no row, and callers recognise the empty Membership by its
    // guild of 0.
    return row ? Membership{row->wide(0), row->integer(1), row->text(2), row->integer(3)} : Membership{};
}

void postToGuild(Realm& realm, GuildId guild, const std::string& payload, int leastRight) {
    for (const auto& row :
         realm.store.rows("SELECT id FROM player WHERE guild = ? AND guildRight >= ?", {guild, leastRight})) {
        realm.post(row.wide(0), payload);
    }
}

pb::GetPlayerGuildInfoResp answer(Player& me, const pb::GetPlayerGuildInfoReq&) {
    const Membership member = membershipOf(me);
    if (member.guild == 0) return {};
    return {guildInfo(me.store, member.guild), member.right};
}

pb::GetGuildMemberInfoResp answer(Player& me, const pb::GetGuildMemberInfoReq& request) {
    if (request.guildId == 0) return {};  // The hall of a player who has just lost the guild.
    // Asking for the lowest right of a member keeps outsiders from reading the list.
    rightIn(me, request.guildId, ordinary);
    return {described(
        me.realm,
        me.store.rows("SELECT id, guildRight FROM player WHERE guild = ? ORDER BY guildRight DESC, score DESC",
                      {request.guildId}))};
}

pb::CreateGuildResp answer(Player& me, const pb::CreateGuildReq& request) {
    const std::string name = trimmed(request.guildName);
    require(membershipOf(me).guild == 0, Reason::InGuild);
    require(isLine(name, 1, longestGuildName), Reason::BadGuildName);
    require(!me.store.number("SELECT 1 FROM guild WHERE name = ?", {name}), Reason::GuildNameTaken);
    checkPresentation(request.guildHeadId, request.guildManifesto, "");
    // Tested ahead of pay, so that too few coins are refused with the guild's own reason.
    require(me.count(coinId) >= me.tables.players.guildPrice, Reason::GuildUnaffordable);

    me.pay({coinId, me.tables.players.guildPrice});
    const GuildId guild = me.store.insert("INSERT INTO guild (name, badge, manifesto) VALUES (?, ?, ?)",
                                          {name, request.guildHeadId, request.guildManifesto});
    // Has to come before guildInfo below, which finds no guild without a leader.
    setRight(me, guild, leader);
    residentsHearRightChange(me.realm, guild, me.id, expelled, leader);
    return {guildInfo(me.store, guild)};
}

pb::ChangeGuildInfoResp answer(Player& me, const pb::ChangeGuildInfoReq& request) {
    rightIn(me, request.guildId, deputy);
    const pb::GuildInfo old = guildInfo(me.store, request.guildId);
    // A field that the request leaves out keeps its old value, and the check below then covers the
    // merged result.
    const int badge = request.guildHeadId.has_value() ? *request.guildHeadId : old.guildHeadId;
    const std::string& manifesto = request.guildManifesto.has_value() ? *request.guildManifesto : old.guildManifesto;
    const std::string& announcement =
        request.guildAnnouncement.has_value() ? *request.guildAnnouncement : *old.guildAnnouncement;
    checkPresentation(badge, manifesto, announcement);

    me.store.run("UPDATE guild SET badge = ?, manifesto = ?, announcement = ? WHERE id = ?",
                 {badge, manifesto, announcement, old.guildId});
    // Members are told only when the text differs, not when just the badge or manifesto changes.
    if (announcement != *old.guildAnnouncement)
        postToGuild(me.realm, old.guildId, payloadOf(pb::GuildAnnouncementBDC{}));
    return {};
}

pb::ChangeGuildMemberRightResp answer(Player& me, const pb::ChangeGuildMemberRightReq& request) {
    const int myRight = rightIn(me, request.guildId, deputy);
    const int newRight = request.rightLevel;
    require(newRight >= expelled && newRight <= leader, Reason::BadRequest);
    Player other = Player::find(me.realm, request.memberId);
    const Membership member = membershipOf(other);
    require(member.guild == request.guildId, Reason::NotMember);
    // Rights must be strictly lower, which also stops players from changing their own. A deputy
    // can give only rights below deputy; a leader can give any, including leadership.
    require(member.right < myRight && (newRight < myRight || myRight == leader), Reason::NoRight);

    setRight(other, member.guild, newRight);
    // Handing over leadership makes the old leader a deputy, so the guild keeps exactly one
    // leader.
    if (newRight == leader) setRight(me, member.guild, deputy);
    // Told directly, because the post below goes to members and this player no longer is one.
    if (newRight == expelled) other.send(pb::PlayerInfoChangeBDC{});
    postToGuild(me.realm, member.guild, payloadOf(pb::GuildMemberRightChangeBDC{}));
    // member was read before the change and still holds the old right.
    residentsHearRightChange(me.realm, member.guild, other.id, member.right, newRight);
    return {};
}

pb::GetRecommendGuildResp answer(Player& me, const pb::GetRecommendGuildReq&) {
    // The fixed order matters for the draw below: the same seed gives the same list only if the
    // guilds start in the same order.
    std::vector<Store::Row> open =
        me.store.rows("SELECT guild FROM player WHERE guild NOT NULL GROUP BY guild HAVING count(*) < ? ORDER BY guild",
                      {guildCapacity});
    // Drawn from the seed, so that a test or the tour sees the same list again.
    const int shown = std::min(int(open.size()), listLength);
    // Shuffles just the places that are shown. Each takes a guild from those not yet placed, so
    // none appears twice.
    for (int i = 0; i < shown; ++i) std::swap(open[i], open[me.realm.random.range(i, int(open.size()))]);
    open.resize(shown);
    return {listed(me.store, open)};
}

pb::SearchGuildResp answer(Player& me, const pb::SearchGuildReq& request) {
    const std::string name = trimmed(request.guildName);
    // An empty text is found in every name and would match all guilds.
    require(!name.empty(), Reason::EmptySearch);
    return {listed(
        me.store,
        me.store.rows("SELECT id FROM guild WHERE instr(lower(name), lower(?)) ORDER BY length(name), id LIMIT ?",
                      {name, listLength}))};
}

pb::JoinGuildResp answer(Player& me, const pb::JoinGuildReq& request) {
    require(membershipOf(me).guild == 0, Reason::InGuild);
    requireRoom(me.store, request.guildId);
    // A second application to the same guild is ignored by the insert, and the missing row becomes
    // the refusal.
    require(me.store.run("INSERT OR IGNORE INTO application VALUES (?, ?)", {request.guildId, me.id}),
            Reason::AlreadyApplied);
    // Only officers, from deputy upwards, hear of an application.
    postToGuild(me.realm, request.guildId, payloadOf(pb::JoinGuildBDC{}), deputy);
    residentsHearApplication(me.realm, request.guildId, me.id);
    return {};
}

pb::ApproveJoinGuildResp answer(Player& me, const pb::ApproveJoinGuildReq& request) {
    rightIn(me, request.guildId, deputy);
    require(request.approveType == 0 || request.approveType == 1, Reason::BadRequest);
    // Both answers use up the application, so when two officers decide on the same one, the second
    // is refused.
    require(me.store.run("DELETE FROM application WHERE guild = ? AND player = ?", {request.guildId, request.userId}),
            Reason::NoApplication);
    if (request.approveType == 0) return {};

    // Checked again, since the guild may have filled up after the player applied.
    requireRoom(me.store, request.guildId);
    Player applicant(me.realm, request.userId);
    setRight(applicant, request.guildId, ordinary);
    applicant.send(pb::ApproveJoinGuildBDC{});
    // Sent after setRight, so the newcomer is among the members who are addressed.
    announceInGuild(me.realm, request.guildId, filled(me.tables.texts.joinedGuild, applicant.info().nickName));
    residentsHearArrival(me.realm, request.guildId, applicant.id);
    return {};
}

pb::GetJoinGuildRequestListResp answer(Player& me, const pb::GetJoinGuildRequestListReq&) {
    const Membership member = membershipOf(me);
    if (member.right < deputy) return {};  // The hall asks for everyone who opens it.
    // Applicants have no right yet, so the query supplies 0 for the column that described reads.
    return {
        described(me.realm, me.store.rows("SELECT player, 0 FROM application WHERE guild = ? ORDER BY rowid LIMIT ?",
                                          {member.guild, guildCapacity}))};
}

pb::QuitGuildResp answer(Player& me, const pb::QuitGuildReq&) {
    const Membership member = membershipOf(me);
    require(member.guild != 0, Reason::NoGuild);
    // A leader has to hand over the guild or disband it; leaving would make it unfindable for
    // guildInfo.
    require(member.right != leader, Reason::LeaderStays);
    setRight(me, member.guild, expelled);
    return {};
}

pb::DisbandGuildResp answer(Player& me, const pb::DisbandGuildReq&) {
    const GuildId guild = membershipOf(me).guild;
    // A player without a guild passes 0 here and is refused by rightIn.
    rightIn(me, guild, leader);
    // Posted first, because the members are found by the guild column that the next statement
    // clears.
    postToGuild(me.realm, guild, payloadOf(pb::PlayerInfoChangeBDC{}));
    me.store.run("UPDATE player SET guild = NULL, guildRight = 0 WHERE guild = ?", {guild});
    me.store.run("DELETE FROM guild WHERE id = ?", {guild});
    return {};
}

}  // namespace vexa::server
