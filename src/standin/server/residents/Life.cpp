// What residents do: they talk, answer applications to the guilds they lead, apply to those that people lead, welcome
// newcomers, and now and then move between guilds. Each deed is a request that a person could make, answered by the
// very handler that answers a person; their lines come from content alone, never from what a person wrote.
#include <algorithm>
#include <iterator>

#include "net/protocol/ChatChannel.h"
#include "net/protocol/GuildMessages.h"
#include "net/protocol/GuildRight.h"
#include "net/protocol/MailMessages.h"
#include "standin/server/match/ComputerOpponent.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {

// The answers to people, which residents ask for too.
pb::SendChatMessageResp answer(Player& me, const pb::SendChatMessageReq& request);
pb::JoinGuildResp answer(Player& me, const pb::JoinGuildReq& request);
pb::ApproveJoinGuildResp answer(Player& me, const pb::ApproveJoinGuildReq& request);
pb::QuitGuildResp answer(Player& me, const pb::QuitGuildReq& request);

namespace {

using GuildId = std::int64_t;
using namespace guild_right;

/// The first line after a person logs in comes this soon.
constexpr Seconds afterLogin{5, 15};
/// The share of the world's lines that are a guild's call for members, a boast of a win and a lament of a defeat.
constexpr float recruitShare = 0.15F;
constexpr float winShare = 0.15F;
constexpr float lossShare = 0.08F;
/// Of the other threads, the share that a newcomer begins.
constexpr float newcomerShare = 0.35F;
/// A resident who is online speaks this much more often than one who is not.
constexpr float onlineShare = 0.7F;
/// Below this score, or without a guild, a resident is a newcomer to the game; from the other on, a veteran.
constexpr int newcomerScore = 800;
constexpr int veteranScore = 1200;
/// A guild with fewer residents talks less often, by up to this factor.
constexpr int chattyGuild = 3;
/// The share of a person's lines in a guild's chat that a resident answers.
constexpr float answerShare = 0.7F;
/// Residents leave a guild of theirs only while it holds more than this.
constexpr int leastKept = 8;
/// Between these numbers of residents without a guild, as many join guilds as leave them.
constexpr int fewestFree = 8;
constexpr int mostFree = 14;

const ResidentTimes& timesOf(const Realm& realm) {
    return realm.tables.residents.times;
}

template <class T>
const T& anyOf(Agenda& agenda, const std::vector<T>& choices) {
    return choices[agenda.random.range(0, int(choices.size()))];
}

std::vector<PlayerId> idsOf(const std::vector<Store::Row>& rows) {
    std::vector<PlayerId> ids;
    for (const auto& row : rows) ids.push_back(row.wide(0));
    return ids;
}

PlayerId anyOf(Agenda& agenda, const std::vector<PlayerId>& ids) {
    return ids.empty() ? 0 : ids[agenda.random.range(0, int(ids.size()))];
}

/// True if residents lead the guild; false also for one that has gone.
bool residentsLead(Store& store, GuildId guild) {
    return store.number("SELECT resident NOT NULL FROM player WHERE guild = ? AND guildRight = ?", {guild, leader}) !=
           0;
}

bool personLeads(Store& store, GuildId guild) {
    return store.number("SELECT resident IS NULL FROM player WHERE guild = ? AND guildRight = ?", {guild, leader}) != 0;
}

int membersOf(Store& store, GuildId guild) {
    return int(store.number("SELECT count(*) FROM player WHERE guild = ?", {guild}));
}

std::vector<PlayerId> residentsOf(Store& store, GuildId guild, int leastRight = ordinary, PlayerId besides = 0) {
    return idsOf(store.rows(
        "SELECT id FROM player WHERE guild = ? AND guildRight >= ? AND resident NOT NULL AND id != ? ORDER BY id",
        {guild, leastRight, besides}));
}

bool isMember(Store& store, GuildId guild, PlayerId player) {
    return store.number("SELECT 1 FROM player WHERE id = ? AND guild = ?", {player, guild}) != 0;
}

/// Whether a person who is online would hear the guild's chat.
bool isHeardIn(Realm& realm, GuildId guild) {
    return std::ranges::any_of(realm.sessions,
                               [&](const auto& session) { return isMember(realm.store, guild, session.first); });
}

/// Residents without a guild and without an application, who may apply to `guild`.
std::vector<PlayerId> freeResidents(Realm& realm, GuildId guild = 0) {
    std::vector<PlayerId> free;
    const Time forgotten = realm.now - timesOf(realm).reapplyDays * day;
    for (const PlayerId id :
         idsOf(realm.store.rows("SELECT id FROM player WHERE resident NOT NULL AND guild IS NULL AND "
                                "id NOT IN (SELECT player FROM application) ORDER BY id"))) {
        if (guild == 0 || Player(realm, id).get(Tally::AppliedTo, int(guild)) <= forgotten) free.push_back(id);
    }
    return free;
}

/// The guilds that residents lead and that hold at most that many.
std::vector<GuildId> residentGuilds(Realm& realm, int mostMembers) {
    return idsOf(realm.store.rows(
        "SELECT player.guild FROM player JOIN guild ON guild.id = player.guild WHERE player.guildRight = ? AND "
        "player.resident NOT NULL AND (SELECT count(*) FROM player AS member WHERE member.guild = guild.id) <= ? "
        "ORDER BY guild.id",
        {leader, mostMembers}));
}

void comeOnline(Realm& realm, PlayerId resident) {
    Agenda& agenda = realm.residents;
    Time& until = agenda.onlineUntil[resident];
    until = std::max(until, agenda.after(realm.now, timesOf(realm).online));
    realm.store.run("UPDATE player SET lastSeen = ? WHERE id = ?", {realm.now, resident});
}

void say(Realm& realm, PlayerId resident, int channel, const std::string& line) {
    comeOnline(realm, resident);
    Player speaker(realm, resident);
    answer(speaker, pb::SendChatMessageReq{channel, line});
}

void applyTo(Realm& realm, PlayerId resident, GuildId guild) {
    comeOnline(realm, resident);
    Player applicant(realm, resident);
    applicant.set(Tally::AppliedTo, realm.now, int(guild));
    answer(applicant, pb::JoinGuildReq{guild});
}

void quit(Realm& realm, PlayerId resident) {
    Player member(realm, resident);
    answer(member, pb::QuitGuildReq{});
}

/// Who may begin a thread, or answer one.
enum class Standing { Anyone, Newcomer, Veteran };

/// Most likely one who is online.
PlayerId someone(Realm& realm, Standing standing = Standing::Anyone, PlayerId besides = 0) {
    Agenda& agenda = realm.residents;
    const std::vector<PlayerId> fit = idsOf(realm.store.rows(
        "SELECT id FROM player WHERE resident NOT NULL AND id != ? AND CASE ? WHEN 1 THEN guild IS NULL OR score < ? "
        "WHEN 2 THEN score >= ? ELSE 1 END ORDER BY id",
        {besides, int(standing), newcomerScore, veteranScore}));
    std::vector<PlayerId> online;
    std::ranges::copy_if(fit, std::back_inserter(online), [&](PlayerId id) { return agenda.isOnline(id, realm.now); });
    if (!online.empty() && agenda.random.value() < onlineShare) return anyOf(agenda, online);
    return anyOf(agenda, fit);
}

const std::vector<Thread>& threadsOf(const Realm& realm, Topic topic) {
    const ResidentTalk& talk = realm.tables.residents.talk;
    return topic == Topic::Guild ? talk.guild : topic == Topic::Newcomers ? talk.newcomers : talk.world;
}

/// A thread that has not been said for a while; with `alone`, one that needs nobody to answer it.
int freshThread(Agenda& agenda, Topic topic, const std::vector<Thread>& threads, bool alone) {
    std::deque<int>& recent = agenda.recent[topic];
    std::vector<int> fit, fresh;
    for (int thread = 0; thread < std::ssize(threads); ++thread) {
        if (alone && threads[thread].size() > 1) continue;
        fit.push_back(thread);
        if (std::ranges::count(recent, thread) == 0) fresh.push_back(thread);
    }
    // Content has lines for one alone, which are all said again if need be.
    const std::vector<int>& choices = fresh.empty() ? fit : fresh;
    const int thread = choices[agenda.random.range(0, int(choices.size()))];
    recent.push_back(thread);
    if (recent.size() > threads.size() / 2) recent.pop_front();
    return thread;
}

void planGuildTalk(Realm& realm, GuildId guild, const Seconds& span) {
    Agenda& agenda = realm.residents;
    const Task task{.chore = Chore::GuildTalk, .guild = guild};
    if (!agenda.planned(task) && !residentsOf(realm.store, guild).empty())
        agenda.plan(agenda.after(realm.now, span), task);
}

/// Keeps the guilds of people who are online talking, and those that people lead recruiting.
void lookAround(Realm& realm) {
    Agenda& agenda = realm.residents;
    for (const auto& [id, session] : realm.sessions) {
        const Membership member = membershipOf(Player(realm, id));
        if (member.guild == 0) continue;
        planGuildTalk(realm, member.guild, timesOf(realm).guildLine);
        const Task recruit{.chore = Chore::Recruit, .guild = member.guild};
        if (member.right == leader && !agenda.planned(recruit))
            agenda.plan(agenda.after(realm.now, timesOf(realm).application), recruit);
    }
}

/// Begins a thread, whose next line, if any, comes from another.
void beginThread(Realm& realm, PlayerId speaker, Topic topic, GuildId guild = 0, bool alone = false) {
    Agenda& agenda = realm.residents;
    const std::vector<Thread>& threads = threadsOf(realm, topic);
    const int thread = freshThread(agenda, topic, threads, alone);
    if (threads[thread].size() > 1) {
        agenda.plan(
            agenda.after(realm.now, timesOf(realm).reply),
            {.chore = Chore::Reply, .guild = guild, .player = speaker, .topic = topic, .thread = thread, .step = 1});
    }
    say(realm, speaker, topic == Topic::Guild ? guildChannel : worldChannel, threads[thread].front());
}

/// An officer calls for members in the world chat; false if no guild of residents has room.
bool recruitInWorld(Realm& realm) {
    Agenda& agenda = realm.residents;
    std::vector<std::pair<GuildId, const ResidentGuild*>> open;
    for (const GuildId guild : residentGuilds(realm, guildCapacity - 1)) {
        const std::string key = realm.store.row("SELECT resident FROM guild WHERE id = ?", {guild})->text(0);
        for (const ResidentGuild& known : realm.tables.residents.guilds) {
            if (known.name == key && !known.recruit.empty()) open.emplace_back(guild, &known);
        }
    }
    if (open.empty()) return false;
    const auto& [guild, known] = anyOf(agenda, open);
    const PlayerId officer = anyOf(agenda, residentsOf(realm.store, guild, deputy));
    if (officer == 0) return false;
    say(realm, officer, worldChannel, anyOf(agenda, known->recruit));
    return true;
}

void talk(Realm& realm) {
    Agenda& agenda = realm.residents;
    const ResidentTalk& talk = realm.tables.residents.talk;
    agenda.plan(agenda.after(realm.now, timesOf(realm).worldLine), {.chore = Chore::Talk});
    lookAround(realm);
    if (realm.sessions.empty()) return;  // Nobody would hear it.

    const float kind = agenda.random.value();
    if (kind < recruitShare && recruitInWorld(realm)) return;
    const bool ofAMatch = kind >= recruitShare && kind < recruitShare + winShare + lossShare;
    // Of a match elsewhere: one with a person is settled by its room.
    if (const PlayerId speaker = ofAMatch ? someone(realm) : 0; speaker != 0 && !agenda.isInMatch(speaker, realm.now)) {
        const bool won = kind < recruitShare + winShare;
        Player resident(realm, speaker);
        recordMatch(resident, won ? 1 : -1);
        return say(realm, speaker, worldChannel, anyOf(agenda, won ? talk.wins : talk.losses));
    }
    const bool fromNewcomer = agenda.random.value() < newcomerShare;
    beginThread(realm, someone(realm, fromNewcomer ? Standing::Newcomer : Standing::Anyone),
                fromNewcomer ? Topic::Newcomers : Topic::World);
}

void reply(Realm& realm, Task task) {
    Agenda& agenda = realm.residents;
    const Thread& thread = threadsOf(realm, task.topic).at(task.thread);
    const bool inGuild = task.topic == Topic::Guild;
    const bool heard = inGuild ? isHeardIn(realm, task.guild) : !realm.sessions.empty();
    if (!heard || task.step >= std::ssize(thread)) return;
    if (task.other == 0) {
        task.other = inGuild ? anyOf(agenda, residentsOf(realm.store, task.guild, ordinary, task.player))
                             : someone(realm, task.topic == Topic::Newcomers ? Standing::Veteran : Standing::Anyone,
                                       task.player);
    }
    const PlayerId speaker = task.step % 2 == 0 ? task.player : task.other;
    if (speaker == 0) return;
    if (task.step + 1 < std::ssize(thread)) {
        Task next = task;
        ++next.step;
        agenda.plan(agenda.after(realm.now, timesOf(realm).reply), next);
    }
    say(realm, speaker, inGuild ? guildChannel : worldChannel, thread[task.step]);
}

void talkInGuild(Realm& realm, GuildId guild) {
    if (!isHeardIn(realm, guild)) return;  // Until a member comes online again.
    Agenda& agenda = realm.residents;
    const std::vector<PlayerId> members = residentsOf(realm.store, guild);
    if (members.empty()) return;
    // A guild with few residents is a quieter one.
    const Seconds& usual = timesOf(realm).guildLine;
    const int slower = std::max(1, chattyGuild / int(members.size()));
    agenda.plan(agenda.after(realm.now, {usual.least * slower, usual.most * slower}),
                {.chore = Chore::GuildTalk, .guild = guild});
    beginThread(realm, anyOf(agenda, members), Topic::Guild, guild, members.size() == 1);
}

void review(Realm& realm, GuildId guild, PlayerId applicant) {
    Store& store = realm.store;
    // In a guild that a person leads, residents do no more than ordinary members.
    if (!residentsLead(store, guild)) return;
    if (!store.number("SELECT 1 FROM application WHERE guild = ? AND player = ?", {guild, applicant})) return;
    const PlayerId officer = anyOf(realm.residents, residentsOf(store, guild, deputy));
    if (officer == 0) return;
    comeOnline(realm, officer);
    Player approver(realm, officer);
    const bool room = membersOf(store, guild) < guildCapacity;
    answer(approver, pb::ApproveJoinGuildReq{guild, applicant, room ? 1 : 0});
}

void recruit(Realm& realm, GuildId guild) {
    Agenda& agenda = realm.residents;
    const ResidentTimes& times = timesOf(realm);
    if (!personLeads(realm.store, guild)) return;
    agenda.plan(agenda.after(realm.now, times.application), {.chore = Chore::Recruit, .guild = guild});
    const int pending = int(realm.store.number(
        "SELECT count(*) FROM application JOIN player ON player.id = application.player WHERE application.guild = ? "
        "AND player.resident NOT NULL",
        {guild}));
    if (pending >= times.mostPending || membersOf(realm.store, guild) >= guildCapacity) return;
    if (const PlayerId applicant = anyOf(agenda, freeResidents(realm, guild))) applyTo(realm, applicant, guild);
}

void greet(Realm& realm, const Task& task) {
    Agenda& agenda = realm.residents;
    const ResidentTalk& talk = realm.tables.residents.talk;
    if (!isMember(realm.store, task.guild, task.player) || !isHeardIn(realm, task.guild)) return;
    const bool toPerson = task.chore == Chore::Greet || task.chore == Chore::Answer;
    const std::vector<std::string>& lines = task.chore == Chore::Greet    ? talk.welcome
                                            : task.chore == Chore::Answer ? talk.answers
                                            : task.chore == Chore::Hello  ? talk.hello
                                                                          : talk.thanks;
    const PlayerId speaker =
        toPerson ? anyOf(agenda, residentsOf(realm.store, task.guild, ordinary, task.player)) : task.player;
    if (speaker != 0) say(realm, speaker, guildChannel, anyOf(agenda, lines));
}

void wander(Realm& realm) {
    Agenda& agenda = realm.residents;
    const ResidentTimes& times = timesOf(realm);
    agenda.plan(agenda.after(realm.now, times.wander), {.chore = Chore::Wander});

    // A guild whose leader stays away loses its residents one by one.
    const auto deserter = realm.store.row(
        "SELECT member.id FROM player AS member JOIN player AS head ON head.guild = member.guild AND head.guildRight = "
        "? WHERE member.resident NOT NULL AND head.resident IS NULL AND head.lastSeen < ? ORDER BY member.id LIMIT 1",
        {leader, realm.now - times.awayDays * day});
    if (deserter && !std::ranges::any_of(realm.sessions, [&](const auto& session) {
            return isMember(realm.store, membershipOf(Player(realm, deserter->wide(0))).guild, session.first);
        })) {
        return quit(realm, deserter->wide(0));
    }

    const std::vector<PlayerId> free = freeResidents(realm);
    const bool join = std::ssize(free) > mostFree || (std::ssize(free) >= fewestFree && agenda.random.value() < 0.5F);
    if (join) {
        const GuildId guild = anyOf(agenda, residentGuilds(realm, guildCapacity - 1));
        const PlayerId resident = anyOf(agenda, freeResidents(realm, guild));
        if (guild != 0 && resident != 0) applyTo(realm, resident, guild);
        return;
    }
    std::vector<PlayerId> leavers;
    for (const GuildId guild : residentGuilds(realm, guildCapacity - 1)) {
        if (membersOf(realm.store, guild) <= leastKept) continue;
        for (const auto& row : realm.store.rows(
                 "SELECT id FROM player WHERE guild = ? AND guildRight = ? AND resident NOT NULL ORDER BY id",
                 {guild, ordinary})) {
            leavers.push_back(row.wide(0));
        }
    }
    if (const PlayerId leaver = anyOf(agenda, leavers)) quit(realm, leaver);
}

}  // namespace

void doChore(Realm& realm, const Task& task) {
    switch (task.chore) {
        case Chore::Talk: return talk(realm);
        case Chore::Reply: return reply(realm, task);
        case Chore::GuildTalk: return talkInGuild(realm, task.guild);
        case Chore::Review: return review(realm, task.guild, task.player);
        case Chore::Recruit: return recruit(realm, task.guild);
        case Chore::Greet:
        case Chore::Answer:
        case Chore::Hello:
        case Chore::Thanks: return greet(realm, task);
        case Chore::Wander: return wander(realm);
    }
}

void residentsHearLogin(Realm& realm, PlayerId) {
    Agenda& agenda = realm.residents;
    if (!agenda.on) return;
    // Whoever comes to the lobby soon hears someone.
    const Task talk{.chore = Chore::Talk};
    const std::optional<Time> next = agenda.planned(talk);
    if (!next || *next > realm.now + afterLogin.most * second) {
        agenda.cancel(talk);
        agenda.plan(agenda.after(realm.now, afterLogin), talk);
    }
    lookAround(realm);
}

void residentsHearApplication(Realm& realm, GuildId guild, PlayerId applicant) {
    Agenda& agenda = realm.residents;
    if (!agenda.on || !residentsLead(realm.store, guild)) return;
    agenda.plan(agenda.after(realm.now, timesOf(realm).approval),
                {.chore = Chore::Review, .guild = guild, .player = applicant});
}

void residentsHearArrival(Realm& realm, GuildId guild, PlayerId newcomer) {
    Agenda& agenda = realm.residents;
    if (!agenda.on) return;
    const bool resident = isResident(Player(realm, newcomer));
    if (!resident && residentsOf(realm.store, guild).empty()) return;
    agenda.plan(agenda.after(realm.now, timesOf(realm).greeting),
                {.chore = resident ? Chore::Hello : Chore::Greet, .guild = guild, .player = newcomer});
    if (!resident) planGuildTalk(realm, guild, timesOf(realm).guildLine);
}

void residentsHearRightChange(Realm& realm, GuildId guild, PlayerId member, int oldRight, int newRight) {
    Agenda& agenda = realm.residents;
    if (!agenda.on) return;
    const ResidentTimes& times = timesOf(realm);
    const bool resident = isResident(Player(realm, member));
    const Task recruiting{.chore = Chore::Recruit, .guild = guild};
    if (newRight == leader && !resident && !agenda.planned(recruiting))
        agenda.plan(agenda.after(realm.now, times.firstApplication), recruiting);
    if (newRight == leader && resident) {
        for (const PlayerId applicant :
             idsOf(realm.store.rows("SELECT player FROM application WHERE guild = ? ORDER BY rowid", {guild}))) {
            residentsHearApplication(realm, guild, applicant);
        }
    }
    if (resident && oldRight != expelled && newRight > oldRight)
        agenda.plan(agenda.after(realm.now, times.greeting),
                    {.chore = Chore::Thanks, .guild = guild, .player = member});
}

void residentsHearChat(Realm& realm, PlayerId speaker, int channel) {
    Agenda& agenda = realm.residents;
    if (!agenda.on || channel != guildChannel) return;
    const Player person(realm, speaker);
    if (isResident(person)) return;
    const GuildId guild = membershipOf(person).guild;
    const Task answer{.chore = Chore::Answer, .guild = guild, .player = speaker};
    if (agenda.planned(answer) || residentsOf(realm.store, guild).empty() || agenda.random.value() >= answerShare)
        return;
    agenda.plan(agenda.after(realm.now, timesOf(realm).reply), answer);
}

}  // namespace vexa::server
