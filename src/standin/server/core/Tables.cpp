#include "standin/server/core/Tables.h"

#include <set>

#include "data/records/LevelValues.h"
#include "data/records/Tables.h"
#include "engine/core/Resources.h"
#include "standin/server/core/Refusal.h"

namespace vexa::server {
namespace {

enum class OtherProp { CommonCard = firstRandomCardId, EliteCard, RareCard, EpicCard, MonthCard = monthCardId };
VEXA_ENUM_NAMES(OtherProp, CommonCard, EliteCard, RareCard, EpicCard, MonthCard)

int propIdOf(const Node& name) {
    if (const auto id = enumFromName<Currency>(name.text)) return int(*id);
    if (const auto id = enumFromName<Treasure>(name.text)) return int(*id);
    if (const auto id = enumFromName<OtherProp>(name.text)) return int(*id);
    if (const auto id = enumFromName<Army>(name.text); id && *id != Army::None) return int(*id);
    name.fail("unknown prop '" + name.text + "'");
}

void expect(bool condition, std::string_view table, std::string_view fault) {
    if (!condition) throw ContentError(fmt::format("{}: {}", table, fault));
}

void checkShop(const ShopRules& shop) {
    constexpr std::string_view file = "server/shop.vx";
    std::set<int> ids;
    for (const ShopItem& item : shop.items) {
        expect(ids.insert(item.id).second, file, fmt::format("two items have the id {}", item.id));
        expect(!item.costs.empty() && !item.goods.empty(), file, fmt::format("item {} lacks costs or goods", item.id));
    }
    expect(!shop.dayCards.empty() && shop.dayCards[0].unlock == 0, file, "the first day-card slot must be open");
    for (const DayCardSlot& slot : shop.dayCards) {
        expect(isRandomCardId(slot.cards.id), file, "a day-card slot must sell a random card");
    }
}

}  // namespace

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
      texts(resources::document("server/texts.Texts").as<Texts>()) {
    loadGameTables(tableKey);
    check();
}

void Tables::loadGameTables(std::string_view key) {
    for (ArmyRecord& unit : loadTable<ArmyRecord>(tables::units, key)) {
        expect(unit.type >= 0 && unit.type < qualityCount && unit.price > 0, tables::units,
               unit.id + " has a bad quality or price");
        kindsByQuality[unit.type].push_back(int(unit.army));
        units[int(unit.army)] = std::move(unit);
    }
    std::map<int, int> chapterSizes;
    for (const LevelValues& level : loadTable<LevelValues>(tables::levels, key)) {
        levels.push_back({.chapter = level.Unit, .number = ++chapterSizes[level.Unit]});
        for (const pb::Prop& prop : level.rewards) levels.back().rewards.push_back({prop.Id, prop.Num});
    }
    for (const ClientBoxInfo& chest : loadTable<ClientBoxInfo>(tables::chests, key)) chests[chest.id] = chest;
    for (const BattleGiftInfo& step : loadTable<BattleGiftInfo>(tables::rankRewards, key)) {
        for (const RewardInfo& reward : step.rewards)
            rankRewards[step.battleScore].push_back({reward.propId, reward.count});
    }
}

void Tables::check() const {
    checkShop(shop);
    for (const auto& [name, reason] : enumerators(Reason{})) {
        expect(texts.refusals.contains(name), "server/texts.vx", fmt::format("the refusal {} has no text", name));
    }
    expect(units.size() == armyKindCount, tables::units, "a kind is missing");
    for (const auto& kinds : kindsByQuality) expect(!kinds.empty(), tables::units, "a quality has no kind");
    for (const auto& [name, id] : enumerators(Treasure{})) {
        expect(chests.contains(int(id)) && chest(int(id)).unlockTime > 0, tables::chests,
               fmt::format("the chest {} is missing or has no unlock time", name));
    }
    for (const Level& level : levels) {
        expect(level.chapter >= 1 && level.chapter <= std::ssize(rewards.chapters), "server/rewards.vx",
               fmt::format("chapter {} has no reward", level.chapter));
    }
    expect(!rewards.signIn.empty(), "server/rewards.vx", "the sign-in has no days");
    expect(!players.startCards.empty(), "server/players.vx", "a new player has no card");
    expect(!match.chestOdds.empty() && !match.computer.names.empty(), "server/match.vx", "chests or names are missing");
    for (const Corps& corps : match.computer.corps) {
        expect(!corps.kinds.empty() && corps.width > 0, "server/match.vx", "a corps has no kinds or no width");
    }
}

pb::Prop Tables::toProp(Item item) const {
    constexpr int rare = 2;
    constexpr int epic = 3;
    int quality = item.id == coinId ? 0 : item.id == diamondId ? epic : rare;
    if (isArmyId(item.id)) quality = unit(item.id).type;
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
    const std::size_t place = pattern.find("{}");
    if (place != std::string::npos) pattern.replace(place, 2, value);
    return pattern;
}

}  // namespace vexa::server
