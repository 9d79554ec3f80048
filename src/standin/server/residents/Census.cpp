// The residents' arrival. Whoever of residents.vx server.db lacks is added, with all that a player of that standing
// has, and a guild only together with its leader: a restart adds nobody twice, and an older server.db gains them all.
#include <algorithm>

#include "net/protocol/GuildRight.h"
#include "standin/server/core/Text.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

using GuildId = std::int64_t;
using namespace guild_right;

/// A resident seems to be online at the start with a chance of one in this.
constexpr int onlineShare = 8;

/// FNV-1a: what follows from a name is the same on every machine and with every seed.
std::uint64_t hashOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : text) hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3;
    return hash;
}

/// A member of a guild's crowd, of about the guild's standing.
ResidentRecord crowdMember(const Tables& tables, const ResidentGuild& guild, const std::string& name, int place) {
    Random draw(hashOf(name));
    ResidentRecord member{.name = name, .guild = guild.name, .right = place % 6 == 5 ? elite : ordinary};
    member.score = guild.score * draw.range(60, 116) / 100;
    // A win brings 30 and a defeat takes 15, so a score follows from the matches and the share won.
    const int percentWon = draw.range(52, 67);
    member.battles = member.score * 100 / (45 * percentWon - 1500) + draw.range(3, 40);
    member.wins = member.battles * percentWon / 100;
    member.perfect = member.wins * draw.range(5, 30) / 100;
    member.levels = std::clamp(15 + member.score / 25 + draw.range(-10, 11), 3, int(tables.levels.size()));
    member.stars = member.levels * draw.range(200, 296) / 100;
    member.cards = std::clamp(2 + member.levels / 4 + draw.range(0, 6), 2, armyKindCount);
    member.cardLevel = std::clamp(1 + member.score / 320 + draw.range(0, 2), 1, maxCardLevel);
    member.head = Army(tables.unlockOrder[draw.range(0, member.cards)]);
    return member;
}

/// `wish`, or if another has it, the first of `wish` and a digit that is free.
std::string freeName(Store& store, const std::string& wish, bool forGuild) {
    const auto taken = [&](const std::string& name) {
        return forGuild ? store.number("SELECT 1 FROM guild WHERE name = ?", {name}) != 0
                        : store.number("SELECT 1 FROM player WHERE name = ?", {name}) != 0;
    };
    if (!taken(wish)) return wish;
    std::string stem = wish;
    while (!stem.empty() && !isLine(stem + "0", 1, forGuild ? longestGuildName : longestNickName)) {
        // The last character, which may take several bytes.
        while (stem.size() > 1 && (std::uint8_t(stem.back()) & 0xC0) == 0x80) stem.pop_back();
        stem.pop_back();
    }
    for (int digit = 2;; ++digit) {
        const std::string name = stem + std::to_string(digit);
        if (!taken(name)) return name;
    }
}

void addResident(Realm& realm, const ResidentRecord& record, GuildId guild) {
    Store& store = realm.store;
    const Tables& tables = realm.tables;
    Random draw(hashOf(record.name) + 1);
    const PlayerId id = newPlayerId(store);
    const Time created = realm.now - day * (20 + record.battles / 4 + draw.range(0, 60));
    const Time lastSeen = realm.now - minute * draw.range(5, 3 * 24 * 60);
    store.run(
        "INSERT INTO player (id, account, name, head, isNew, created, lastSeen, score, bestScore, resident) "
        "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?)",
        {id, "resident:" + record.name, freeName(store, record.name, false), int(record.head), created, lastSeen,
         record.score, record.score + draw.range(0, 150), record.name});
    Player player(realm, id);

    for (int i = 0; i < record.cards; ++i) {
        // The first cards are the longest held and the most raised.
        const int change = i < record.cards / 3 ? 1 : i >= record.cards * 2 / 3 ? -1 : 0;
        player.setCardLevel(tables.unlockOrder[i], std::clamp(record.cardLevel + change, 1, maxCardLevel));
    }
    for (int level = 1; level <= record.levels; ++level) {
        gradeLevel(player, level, record.stars / record.levels + (level <= record.stars % record.levels ? 1 : 0));
    }
    player.set(Tally::Battles, record.battles);
    player.set(Tally::Wins, record.wins);
    player.set(Tally::PerfectWins, record.perfect);
    player.setCount(coinId, 300 + record.score * 3 + draw.range(0, 40) * 100);
    player.setCount(diamondId, 10 + record.wins / 4 + draw.range(0, 60) * 5);
    if (guild == 0) return;

    const bool led = store.number("SELECT 1 FROM player WHERE guild = ? AND guildRight = ?", {guild, leader}) != 0;
    if (store.number("SELECT count(*) FROM player WHERE guild = ?", {guild}) >= guildCapacity) return;
    store.run("UPDATE player SET guild = ?, guildRight = ? WHERE id = ?",
              {guild, record.right == leader && led ? deputy : record.right, id});
}

void addResidents(Realm& realm) {
    Store& store = realm.store;
    const ResidentRules& rules = realm.tables.residents;
    const auto isKnown = [&](const std::string& name) {
        return store.number("SELECT 1 FROM player WHERE resident = ?", {name}) != 0;
    };

    std::map<std::string, GuildId, std::less<>> guilds;
    for (const ResidentGuild& guild : rules.guilds) {
        GuildId id = store.number("SELECT id FROM guild WHERE resident = ?", {guild.name});
        const auto leads = [&](const ResidentRecord& player) {
            return player.guild == guild.name && player.right == leader;
        };
        // A guild that has gone is not made again for members who have long found other homes.
        if (id == 0 && !isKnown(std::ranges::find_if(rules.players, leads)->name)) {
            id = store.insert(
                "INSERT INTO guild (name, badge, manifesto, announcement, resident) VALUES (?, ?, ?, ?, ?)",
                {freeName(store, guild.name, true), guild.badge, guild.manifesto, guild.announcement, guild.name});
        }
        guilds[guild.name] = id;
    }

    std::vector<ResidentRecord> everyone = rules.players;
    // Leaders first, so that a guild is led before anyone joins it.
    std::ranges::stable_sort(everyone, std::greater{}, &ResidentRecord::right);
    for (const ResidentGuild& guild : rules.guilds) {
        for (std::size_t place = 0; place < guild.crowd.size(); ++place) {
            everyone.push_back(crowdMember(realm.tables, guild, guild.crowd[place], int(place)));
        }
    }
    for (const ResidentRecord& record : everyone) {
        if (isKnown(record.name)) continue;
        const auto guild = guilds.find(record.guild);
        addResident(realm, record, guild != guilds.end() ? guild->second : 0);
    }
}

void drawUpAgenda(Realm& realm) {
    Agenda& agenda = realm.residents;
    const ResidentTimes& times = realm.tables.residents.times;
    const Time now = realm.now;
    agenda.plan(agenda.after(now, times.worldLine), {.chore = Chore::Talk});
    agenda.plan(agenda.after(now, times.wander), {.chore = Chore::Wander});
    for (const auto& row : realm.store.rows(
             "SELECT guild FROM player WHERE guildRight = ? AND resident IS NULL ORDER BY guild", {leader})) {
        agenda.plan(agenda.after(now, times.firstApplication), {.chore = Chore::Recruit, .guild = row.wide(0)});
    }
    for (const auto& row : realm.store.rows(
             "SELECT application.guild, application.player FROM application JOIN player ON player.guild = "
             "application.guild AND player.guildRight = ? WHERE player.resident NOT NULL ORDER BY application.rowid",
             {leader})) {
        agenda.plan(agenda.after(now, times.approval),
                    {.chore = Chore::Review, .guild = row.wide(0), .player = row.wide(1)});
    }
    for (const auto& row : realm.store.rows("SELECT id FROM player WHERE resident NOT NULL ORDER BY id")) {
        if (agenda.random.range(0, onlineShare) == 0) agenda.onlineUntil[row.wide(0)] = agenda.after(now, times.online);
    }
}

}  // namespace

bool isResident(const Player& player) {
    return player.store.number("SELECT resident NOT NULL FROM player WHERE id = ?", {player.id}) != 0;
}

void settleResidents(Realm& realm) {
    addResidents(realm);
    drawUpAgenda(realm);
}

void shiftResidents(Realm& realm, Time span) {
    realm.residents.shift(span);
    realm.store.run("UPDATE player SET created = created + ?1, lastSeen = lastSeen + ?1 WHERE resident NOT NULL",
                    {span});
}

}  // namespace vexa::server
