// Version check, login, keep-alive and profiles.
#include <openssl/sha.h>

#include <algorithm>

#include "net/protocol/PlayerMessages.h"
#include "net/protocol/ProgressMessages.h"
#include "net/protocol/RankingMessages.h"
#include "net/protocol/ShopMessages.h"
#include "standin/server/core/Text.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// Turns an account name into a player and keeps track of who is logged in. A login looks the
// player up by the digest of the name, creates one if there is none, and ends earlier sessions
// before it fills two maps that must stay in step: realm.owners leads from a link to its player,
// realm.sessions from a player to the link. Keep-alives and logouts both book play time from the
// session's countedUntil. The other answers mostly read or change the player's row.
constexpr PlayerId firstPlayerId = 100001;
constexpr int longestAccount = 256;
constexpr int replacedByLogin = 1;

/// An account name is all it takes to log in, so only its digest is stored.
std::string digestOf(LoginType type, const std::string& account) {
    // The type is part of the hashed text, so a guest and an account with the same name have
    // different digests and are different players.
    const std::string text = fmt::format("{}:{}", int(type), account);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

Player createPlayer(Realm& realm, const std::string& digest) {
    const PlayerRules& rules = realm.tables.players;
    // Chosen before the insert, because the default name is built from it. The cards, props and
    // letter come after the insert, through a Player for the new row.
    const PlayerId id = newPlayerId(realm.store);
    const std::string name = filled(realm.tables.texts.newPlayer, std::to_string(id));
    realm.store.run("INSERT INTO player (id, account, name, head, created, lastSeen) VALUES (?1, ?2, ?3, ?4, ?5, ?5)",
                    {id, digest, name, int(rules.startCards.front()), realm.now});
    Player player(realm, id);
    for (const Army kind : rules.startCards) player.setCardLevel(int(kind), 1);
    player.grant(rules.startProps);
    sendMail(player, realm.tables.texts.welcome);
    return player;
}

void recordPresence(Player player, Time since) {
    const Time now = player.realm.now;
    // Only the current day counts: a session counted until 23:50 and seen again at 00:10 adds ten
    // minutes, not twenty. The bound of 0 keeps a mark that lies ahead of now from taking play
    // time away.
    player.addTo(Tally::PlayTime, std::max<Time>(0, now - std::max(since, startOfDay(now))));
    player.store.run("UPDATE player SET lastSeen = ? WHERE id = ?", {now, player.id});
}

void replaceEarlierLogin(Realm& realm, PlayerId player) {
    const auto earlier = realm.sessions.find(player);
    if (earlier == realm.sessions.end()) return;
    // Copied first, because logOut removes the session that the iterator points to.
    const LinkId link = earlier->second.link;
    logOut(realm, link);
    realm.outbox.push_back({link, payloadOf(pb::LinkClosedBDC{replacedByLogin}), true});
}

}  // namespace

PlayerId newPlayerId(Store& store) {
    // The lower bound serves a store without players; after that each id is one above the highest,
    // so 100007 follows 100006.
    return std::max(firstPlayerId, store.number("SELECT max(id) FROM player") + 1);
}

Player playerOfAccount(Realm& realm, LoginType type, const std::string& account) {
    require(isLine(account, 1, longestAccount), Reason::BadAccount);
    const std::string digest = digestOf(type, account);
    const PlayerId known = realm.store.number("SELECT id FROM player WHERE account = ?", {digest});
    return known != 0 ? Player(realm, known) : createPlayer(realm, digest);
}

void rename(Player& player, const std::string& wish) {
    const std::string name = trimmed(wish);
    require(isLine(name, 1, longestNickName), Reason::BadName);
    // The test on the id leaves out the player's own row, so that sending the current name again
    // is not refused.
    require(!player.store.number("SELECT 1 FROM player WHERE name = ? AND id != ?", {name, player.id}),
            Reason::NameTaken);
    player.store.run("UPDATE player SET name = ?, isNew = 0 WHERE id = ?", {name, player.id});
}

void logOut(Realm& realm, LinkId link) {
    const auto owner = realm.owners.extract(link);
    // A link on which nobody is logged in ends here, which lets a login call this for any link.
    if (!owner) return;
    Player player(realm, owner.mapped());
    // Relies on each owner having a session. The copy keeps countedUntil for the last booking,
    // though both maps have already let go of the player.
    const Session session = realm.sessions.extract(player.id).mapped();
    leaveMatch(player);
    recordPresence(player, session.countedUntil);
}

void beginDay(Realm& realm) {
    for (const auto& [id, session] : realm.sessions) {
        Player player(realm, id);
        player.send(signInCalendar(player));
        player.send(missionStates(player));
        player.send(medalTrack(player));
        player.send(catalogue(player));
        payPlaceReward(player);
    }
}

pb::VersionResp answer(Visitor& visitor, const pb::VersionReq&) {
    const std::string& url = visitor.realm.updateUrl;
    if (url.empty()) return {};
    return {.needUpdate = true, .Url = url};
}

pb::LoginResp answer(Visitor& visitor, const pb::LoginReq& request) {
    Realm& realm = visitor.realm;
    const auto type = LoginType(request.Type);
    require(type == LoginType::Guest || type == LoginType::Account, Reason::BadAccount);
    // Resolved before any session is touched, so a refused account leaves the present login as it
    // was.
    Player me = playerOfAccount(realm, type, type == LoginType::Guest ? *request.phoneId : *request.thirdID);

    // The link's own login has to end first. When the same player logs in again on this link,
    // replaceEarlierLogin then finds no session and does not close the link in use.
    logOut(realm, visitor.link);
    replaceEarlierLogin(realm, me.id);
    mailUnopenedChests(me);
    payPlaceReward(me);
    realm.owners[visitor.link] = me.id;
    realm.sessions[me.id] = {.link = visitor.link, .countedUntil = realm.now};
    residentsHearLogin(realm, me.id);
    return {.Player = me.info(), .dataInfo = me.statistics(), .dayType = isWeekend(realm.now)};
}

pb::KeepAliveResp answer(Visitor& visitor, const pb::KeepAliveReq&) {
    Realm& realm = visitor.realm;
    if (const auto owner = realm.owners.find(visitor.link); owner != realm.owners.end()) {
        // The exchange hands over the old mark and sets it to now, so no stretch counts twice:
        // with marks at 12:00 and 12:01 and a logout at 12:03, one minute is booked and then two.
        recordPresence({realm, owner->second}, std::exchange(realm.sessions.at(owner->second).countedUntil, realm.now));
    }
    return {realm.now};
}

pb::ChangePlayerNameResp answer(Player& me, const pb::ChangePlayerNameReq& request) {
    rename(me, request.nickName);
    return {};
}

pb::ChangePlayerHeadResp answer(Player& me, const pb::ChangePlayerHeadReq& request) {
    require(isArmyId(request.headId), Reason::BadRequest);
    me.store.run("UPDATE player SET head = ? WHERE id = ?", {request.headId, me.id});
    return {};
}

pb::GetPlayerInfoResp answer(Player& me, const pb::GetPlayerInfoReq& request) {
    const Player player = Player::find(me.realm, request.playerId);
    pb::GetPlayerInfoResp reply{.playerInfo = player.info(), .playerDataInfo = player.statistics()};
    if (const Membership member = membershipOf(player); member.guild != 0) {
        reply.guildName = member.guildName;
        reply.guildRight = member.right;
        reply.guildHeadId = member.badge;
    }
    return reply;
}

// The stand-in gathers no statistics.
pb::UploadPlayerExtInfoResp answer(Player&, const pb::UploadPlayerExtInfoReq&) {
    return {};
}
pb::DataPointBuriedResp answer(Player&, const pb::DataPointBuriedReq&) {
    return {};
}

}  // namespace vexa::server
