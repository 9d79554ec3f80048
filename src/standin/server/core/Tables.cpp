/*
 * Loads the server's rules and the game's tables, and rejects content that the rest of the server
 * could not work with. The constructor reads the rule documents first, then loadGameTables() turns
 * the records into lookups by id, quality and score, and check() runs last because it compares
 * tables with each other. The fromNode() functions check single values while a document is read. A
 * fault ends in an exception that names the place, so code using finished Tables can index them
 * without testing again what was checked here.
 */
#include "standin/server/core/Tables.h"

#include <algorithm>
#include <set>

#include "data/records/LevelValues.h"
#include "data/records/Tables.h"
#include "engine/core/Resources.h"
#include "standin/server/core/Refusal.h"
#include "standin/server/core/Text.h"

namespace vexa::server {
namespace {

// The four random cards have consecutive ids in the order of their quality, and toProp() relies on
// it when it subtracts the first id.
enum class OtherProp { CommonCard = firstRandomCardId, EliteCard, RareCard, EpicCard, MonthCard = monthCardId };
VEXA_ENUM_NAMES(OtherProp, CommonCard, EliteCard, RareCard, EpicCard, MonthCard)

int propIdOf(const Node& name) {
    // The enums are tried in turn, so a name found in two of them would mean the earlier one.
    if (const auto id = enumFromName<Currency>(name.text)) return int(*id);
    if (const auto id = enumFromName<Treasure>(name.text)) return int(*id);
    if (const auto id = enumFromName<OtherProp>(name.text)) return int(*id);
    if (const auto id = enumFromName<Army>(name.text); id && *id != Army::None) return int(*id);
    name.fail("unknown prop '" + name.text + "'");
}

// The text of the fault is built before the call even when the condition holds, so it must not
// itself depend on the condition.
void expect(bool condition, std::string_view table, std::string_view fault) {
    if (!condition) throw ContentError(fmt::format("{}: {}", table, fault));
}

void checkShop(const ShopRules& shop) {
    constexpr std::string_view file = "server/shop.vx";
    std::set<int> ids;
    for (const ShopItem& item : shop.items) {
        // insert() returns false in `second` for an id that is already in the set.
        expect(ids.insert(item.id).second, file, fmt::format("two items have the id {}", item.id));
        expect(!item.costs.empty() && !item.goods.empty(), file, fmt::format("item {} lacks costs or goods", item.id));
    }
    expect(!shop.dayCards.empty() && shop.dayCards[0].unlock == 0, file, "the first day-card slot must be open");
    for (const DayCardSlot& slot : shop.dayCards) {
        expect(isRandomCardId(slot.cards.id), file, "a day-card slot must sell a random card");
    }
}

/// A line that the client could take for markup, or that a player could not send.
bool isPlainLine(const std::string& line) {
    // The length and control characters are isLine()'s to judge; angle brackets are ruled out
    // here.
    return isLine(line, 1, longestChatLine) && line.find_first_of("<>") == std::string::npos;
}

}  // namespace

Seconds Seconds::fromNode(const Node& node) {
    if (node.kind != Node::Kind::List || node.children.size() != 2) node.fail("expected the least and most seconds");
    const Seconds span{node.children[0].as<int>(), node.children[1].as<int>()};
    // Equal bounds are allowed: 5 and 5 is a fixed time, while 20 and 5 is refused.
    if (span.least < 0 || span.most < span.least) node.fail("expected 0 <= least <= most");
    return span;
}

Item Item::fromNode(const Node& node) {
    if (node.kind != Node::Kind::List || node.children.size() != 2) node.fail("expected a prop's name and a count");
    const Item item{propIdOf(node.children[0]), node.children[1].as<int>()};
    if (item.count <= 0) node.fail("the count must be above 0");
    return item;
}

Tables::Tables(std::string_view tableKey)
    : players(resources::document("server/players.Players").as<PlayerRules>()),
      shop(resources::document("server/shop.Shop").as<ShopRules>()),
      rewards(resources::document("server/rewards.Rewards").as<RewardRules>()),
      match(resources::document("server/match.Match").as<MatchRules>()),
      residents(resources::document("server/residents.Residents").as<ResidentRules>()),
      texts(resources::document("server/texts.Texts").as<Texts>()) {
    // Needs `players` to be loaded, since the unlock order begins with the start cards.
    loadGameTables(tableKey);
    check();
}

void Tables::loadGameTables(std::string_view key) {
    for (ArmyRecord& unit : loadTable<ArmyRecord>(tables::units, key)) {
        // The quality is used as an index into kindsByQuality right after, so its range must be
        // settled first.
        expect(unit.type >= 0 && unit.type < qualityCount && unit.price > 0, tables::units,
               unit.id + " has a bad quality or price");
        kindsByQuality[unit.type].push_back(int(unit.army));
        units[int(unit.army)] = std::move(unit);
    }
    std::map<int, int> chapterSizes;
    for (const LevelValues& level : loadTable<LevelValues>(tables::levels, key)) {
        // Numbers the levels within each chapter by their order in the table: chapters 1, 1, 2
        // give the numbers 1, 2, 1. A chapter not met before starts from 0 in the map.
        levels.push_back({.chapter = level.Unit, .number = ++chapterSizes[level.Unit]});
        for (const pb::Prop& prop : level.rewards) levels.back().rewards.push_back({prop.Id, prop.Num});
    }
    for (const ClientBoxInfo& chest : loadTable<ClientBoxInfo>(tables::chests, key)) chests[chest.id] = chest;
    // Steps with the same score add their rewards to one list.
    for (const BattleGiftInfo& step : loadTable<BattleGiftInfo>(tables::rankRewards, key)) {
        for (const RewardInfo& reward : step.rewards)
            rankRewards[step.battleScore].push_back({reward.propId, reward.count});
    }

    // Level rewards also hold things that are not units, and a kind can be handed out more than
    // once. Only the first time that a unit turns up counts.
    const auto unlock = [&](int kind) {
        if (isArmyId(kind) && std::ranges::count(unlockOrder, kind) == 0) unlockOrder.push_back(kind);
    };
    for (const Army kind : players.startCards) unlock(int(kind));
    for (const Level& level : levels) {
        for (const Item& item : level.rewards) unlock(item.id);
    }
    // Adds the kinds that nobody hands out, in ascending id. With start cards 3 and 1, level
    // rewards of coins, 2 and 3, and units 1 to 4, the order becomes 3, 1, 2, 4.
    for (const auto& [kind, unit] : units) unlock(kind);
}

void Tables::check() const {
    checkShop(shop);
    // Service::refuse() uses the text it looks up without testing whether there is one, so every
    // reason must have its entry.
    for (const auto& [name, reason] : enumerators(Reason{})) {
        expect(texts.refusals.contains(name), "server/texts.vx", fmt::format("the refusal {} has no text", name));
    }
    expect(units.size() == armyKindCount, tables::units, "a kind is missing");
    // Otherwise a random card of that quality would have no kind to turn into.
    for (const auto& kinds : kindsByQuality) expect(!kinds.empty(), tables::units, "a quality has no kind");
    for (const auto& [name, id] : enumerators(Treasure{})) {
        // contains() must come first, because chest() throws for an unknown id and the message
        // here would be lost.
        expect(chests.contains(int(id)) && chest(int(id)).unlockTime > 0, tables::chests,
               fmt::format("the chest {} is missing or has no unlock time", name));
    }
    for (const Level& level : levels) {
        // Chapters count from 1: with 5 chapter rewards, the chapters 1 to 5 pass, and 0 and 6 do
        // not.
        expect(level.chapter >= 1 && level.chapter <= std::ssize(rewards.chapters), "server/rewards.vx",
               fmt::format("chapter {} has no reward", level.chapter));
    }
    expect(!rewards.signIn.empty(), "server/rewards.vx", "the sign-in has no days");
    expect(!players.startCards.empty(), "server/players.vx", "a new player has no card");
    expect(!match.chestOdds.empty(), "server/match.vx", "the chests are missing");
    for (const Corps& corps : match.computer.corps) {
        expect(!corps.kinds.empty() && corps.width > 0, "server/match.vx", "a corps has no kinds or no width");
    }
    checkResidents();
}

void Tables::checkResidents() const {
    constexpr std::string_view file = "server/residents.vx";
    const ResidentRules& rules = residents;
    const ResidentTalk& talk = rules.talk;
    expect(!rules.players.empty() && !talk.world.empty() && !talk.newcomers.empty() && !talk.wins.empty() &&
               !talk.losses.empty() && !talk.guild.empty() && !talk.welcome.empty() && !talk.hello.empty() &&
               !talk.thanks.empty() && !talk.answers.empty(),
           file, "the players or a kind of line are missing");
    // Shared by the guilds' crowds and the players, so a name may occur only once among all of
    // them.
    std::set<std::string> names;
    const auto checkName = [&](const std::string& name) {
        // Comparing with the trimmed name refuses blanks at either end.
        expect(isLine(name, 1, longestNickName) && trimmed(name) == name, file,
               fmt::format("the name '{}' is bad", name));
        expect(names.insert(name).second, file, fmt::format("two residents are called {}", name));
    };
    // For each guild, how many members it has and how many of them lead it.
    std::map<std::string, std::pair<int, int>> membersAndLeaders;
    for (const ResidentGuild& guild : rules.guilds) {
        expect(isLine(guild.name, 1, longestGuildName) && trimmed(guild.name) == guild.name &&
                   isParagraph(guild.manifesto, longestManifesto) &&
                   isParagraph(guild.announcement, longestAnnouncement),
               file, fmt::format("the guild '{}' has a bad name or text", guild.name));
        expect(guild.badge >= 1 && guild.badge <= 4, file, guild.name + " has no badge of 1 to 4");
        // The crowd counts as members from the start but never as leaders. try_emplace() changes
        // nothing if the name is taken, and reports it.
        expect(membersAndLeaders.try_emplace(guild.name, int(guild.crowd.size()), 0).second, file,
               "two guilds are called " + guild.name);
        for (const std::string& name : guild.crowd) checkName(name);
        for (const std::string& line : guild.recruit) expect(isPlainLine(line), file, "bad line: " + line);
    }
    for (const ResidentRecord& player : rules.players) {
        checkName(player.name);
        const auto fault = [&](std::string_view what) { return fmt::format("{}: {}", player.name, what); };
        expect(player.head != Army::None, file, fault("no head picture"));
        // Together these give 0 <= perfect <= wins <= battles, so no count can be negative.
        expect(
            player.score >= 0 && player.wins >= player.perfect && player.battles >= player.wins && player.perfect >= 0,
            file, fault("bad score or matches"));
        // Each level passed has at least one star: if maxStars is 3, 10 levels go with 10 to 30
        // stars, and no levels with none.
        expect(player.levels >= 0 && player.levels <= std::ssize(levels) && player.stars >= player.levels &&
                   player.stars <= player.levels * maxStars,
               file, fault("bad levels or stars"));
        expect(player.cards >= 2 && player.cards <= armyKindCount && player.cardLevel >= 1 &&
                   player.cardLevel <= maxCardLevel,
               file, fault("bad cards"));
        // The right is only checked for members of a guild.
        if (player.guild.empty()) continue;
        const auto guild = membersAndLeaders.find(player.guild);
        expect(guild != membersAndLeaders.end(), file, fault("no such guild"));
        expect(player.right >= 1 && player.right <= 4, file, fault("bad right"));
        ++guild->second.first;
        // The comparison adds 1 for a leader, whose right is 4, and 0 for others.
        guild->second.second += player.right == 4;
    }
    // Can only be judged when all players are counted. A crowd of 28 with two players, one of them
    // with right 4, gives 30 members and one leader and passes; a guild with only a crowd has no
    // leader and fails.
    for (const auto& [name, counts] : membersAndLeaders) {
        expect(counts.first <= guildCapacity && counts.second == 1, file,
               name + " has more than 30 members, or not one leader");
    }
    // A thread of one line is complete without a second speaker.
    expect(std::ranges::any_of(talk.guild, [](const Thread& thread) { return thread.size() == 1; }), file,
           "no guild line needs nobody to answer it");
    // These hold threads of several lines, so they need one loop more than the flat lists below.
    for (const auto* threads : {&talk.world, &talk.newcomers, &talk.guild}) {
        for (const Thread& thread : *threads) {
            expect(!thread.empty(), file, "a thread is empty");
            for (const std::string& line : thread) expect(isPlainLine(line), file, "bad line: " + line);
        }
    }
    for (const auto* lines : {&talk.wins, &talk.losses, &talk.welcome, &talk.hello, &talk.thanks, &talk.answers}) {
        for (const std::string& line : *lines) expect(isPlainLine(line), file, "bad line: " + line);
    }
}

pb::Prop Tables::toProp(Item item) const {
    constexpr int rare = 2;
    constexpr int epic = 3;
    // The starting value is for props without a quality of their own; units and random cards
    // replace it below. A chest stays at 2 and gets frame 3, coins get 1 and diamonds 4.
    int quality = item.id == coinId ? 0 : item.id == diamondId ? epic : rare;
    // unit() throws for a kind that the units table lacks.
    if (isArmyId(item.id)) quality = unit(item.id).type;
    // RareCard is two past the first random card, so its quality is 2 and its frame 3.
    if (isRandomCardId(item.id)) quality = item.id - firstRandomCardId;
    return {.Id = item.id, .Num = item.count, .qualityLevel = quality + 1};
}

std::vector<pb::Prop> Tables::toProps(const Items& items) const {
    std::vector<pb::Prop> props;
    for (const Item item : items) {
        if (item.id != monthCardId) props.push_back(toProp(item));
    }
    return props;
}

std::string filled(std::string pattern, std::string_view value) {
    // Only the first "{}" is replaced, and a pattern without one comes back as it is. "Hi {}!"
    // with "Ann" gives "Hi Ann!"; a "{}" inside the value stays.
    const std::size_t place = pattern.find("{}");
    if (place != std::string::npos) pattern.replace(place, 2, value);
    return pattern;
}

}  // namespace vexa::server
