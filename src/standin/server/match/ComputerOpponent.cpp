/*
 * Makes up an opponent for a waiting person and plans armies for seats that no person is playing.
 * computerOpponentFor() averages the person's cards, then borrows a resident or invents a player
 * within those limits. For planArmy(), spendingOf() turns the score into gold, chooseTroops()
 * picks a card for each corps that can have one, and recruit() shares the gold out in units, which
 * are then set out in ranks. settleComputer() closes the match for a resident and does nothing for
 * an invented player.
 */
#include "standin/server/match/ComputerOpponent.h"

#include <algorithm>
#include <optional>

#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

constexpr int scoreSpread = 30;
/// A person meets one of this many residents who stand nearest in score.
constexpr int residentChoice = 6;
/// The resident seems to be online this long.
constexpr Time matchLength = 5 * minute;

/// The units of one kind that fill one corps.
struct Troop {
    const Corps* corps = nullptr;
    pb::PlayerArmyInfo card;
    int price = 0;
    int count = 0;
};

int spendingOf(const MatchRules& rules, int score) {
    // With a budget of 1000, leastSpending 0.5 and fullSpendingScore 2000, a score of 1000 gives
    // 0.5, a mix of 0.75 and so 750 gold. Scores above the full one get the whole budget.
    const float experience = std::min(1.F, float(score) / float(rules.computer.fullSpendingScore));
    return int(float(rules.budget) * glm::mix(rules.computer.leastSpending, 1.F, experience));
}

std::vector<Troop> chooseTroops(Realm& realm, const std::vector<pb::PlayerArmyInfo>& cards, int gold) {
    std::vector<Troop> troops;
    for (const Corps& corps : realm.tables.match.computer.corps) {
        std::vector<Troop> choices;
        for (const pb::PlayerArmyInfo& card : cards) {
            const int price = realm.tables.unit(card.soldierId).price;
            const bool fits =
                std::ranges::count(corps.kinds, Army(card.soldierId)) > 0 && float(price) <= float(gold) * corps.share;
            if (fits) choices.push_back({&corps, card, price});
        }
        // A corps for which no card fits is left out, and recruit() spends its share on the
        // others.
        if (!choices.empty()) troops.push_back(realm.anyOf(choices));
    }
    return troops;
}

/// Buys one unit at a time, each for the troop that is furthest behind its share of the gold.
void recruit(std::vector<Troop>& troops, int gold, int unitLimit) {
    const auto filled = [](const Troop& troop) { return float(troop.count * troop.price) / troop.corps->share; };
    // Take 300 gold, shares of 0.6 and 0.4, and prices of 100 and 50. The first troop buys and
    // stands at 167, the second buys twice and stands at 125, then 250, and the first buys again:
    // two units each and no gold left. Ties go to the earlier troop, and one too dear for the
    // remaining gold is passed over.
    for (int units = 0; units < unitLimit; ++units) {
        Troop* neediest = nullptr;
        for (Troop& troop : troops) {
            if (troop.price <= gold && (!neediest || filled(troop) < filled(*neediest))) neediest = &troop;
        }
        if (!neediest) return;
        ++neediest->count;
        gold -= neediest->price;
    }
}

/// The distance from the middle line and the offset to the side. Ranks fill from the centre outwards.
Vec2 placeInCorps(const Corps& corps, int index, float ranksBefore) {
    // With width 4, spacing 2 and gap 0, units 0 to 3 stand at 1, -1, 3 and -3, and unit 4 starts
    // the next rank at 1, 2 further back. A gap pushes both halves outwards by half its size.
    const int file = index % corps.width;
    const int rank = index / corps.width;
    const int fromCentre = file / 2;
    const float side = (corps.gap + corps.spacing) / 2 + float(fromCentre) * corps.spacing;
    return {ranksBefore + float(rank) * corps.spacing, file % 2 == 0 ? side : -side};
}

/// A resident of those nearest to the score, who seems to be online while the match lasts. It brings the cards it has,
/// those of no higher quality than the person's and no higher than their average level.
std::optional<pb::PlayerInGame> residentNear(Realm& realm, int score, int bestQuality, int level) {
    const std::vector<Store::Row> nearest = realm.store.rows(
        "SELECT id FROM player WHERE resident NOT NULL ORDER BY abs(score - ?), id LIMIT ?", {score, residentChoice});
    if (nearest.empty()) return std::nullopt;
    const Player resident(realm, realm.anyOf(nearest).wide(0));
    const pb::PlayerInfo info = resident.info();
    std::int64_t& online = realm.residents.onlineUntil[resident.id];
    // A longer stay already planned is not cut short.
    online = std::max(online, realm.now + matchLength);
    realm.residents.matchUntil[resident.id] = realm.now + matchLength;
    pb::PlayerInGame computer{.playerId = resident.id,
                              .nickName = info.nickName,
                              .headId = info.headId,
                              .battleScore = info.battleScore,
                              .isAI = true,
                              .guildName = membershipOf(resident).guildName};
    for (const auto& [kind, own] : resident.cards()) {
        if (realm.tables.unit(kind).type <= bestQuality)
            computer.playerArmyInfoes.push_back({kind, std::min(own, level)});
    }
    return computer;
}

}  // namespace

pb::PlayerInGame computerOpponentFor(Realm& realm, const pb::PlayerInGame& person) {
    int bestQuality = 0;
    int levels = 0;
    for (const pb::PlayerArmyInfo& card : person.playerArmyInfoes) {
        bestQuality = std::max(bestQuality, realm.tables.unit(card.soldierId).type);
        levels += card.soldierLevel;
    }
    // Rounds down: levels 3, 4 and 4 give 3. The person must have at least one card, or this would
    // divide by zero.
    const int level = levels / int(person.playerArmyInfoes.size());
    if (realm.residents.on) {
        if (auto resident = residentNear(realm, person.battleScore, bestQuality, level)) return *resident;
    }
    pb::PlayerInGame computer{
        .playerId = computerPlayerId,
        .nickName = realm.anyOf(realm.tables.residents.players).name,
        .battleScore = std::max(0, person.battleScore + realm.random.range(-scoreSpread, scoreSpread + 1)),
        .isAI = true};
    for (const auto& [kind, unit] : realm.tables.units) {
        if (unit.type <= bestQuality) computer.playerArmyInfoes.push_back({kind, level});
    }
    computer.headId = realm.anyOf(computer.playerArmyInfoes).soldierId;
    return computer;
}

void settleComputer(Realm& realm, const pb::PlayerInGame& computer, int team, int winningTeam) {
    if (computer.playerId == computerPlayerId) return;
    realm.residents.matchUntil.erase(computer.playerId);
    Player resident(realm, computer.playerId);
    // The outcome is seen from the computer's side: for team 2, a winning team of 1 gives -1.
    recordMatch(resident, winningTeam == 0 ? 0 : winningTeam == team ? 1 : -1);
}

void recordMatch(Player& resident, int outcome) {
    const MatchRules& rules = resident.tables.match;
    resident.addTo(Tally::Battles, 1);
    if (outcome > 0) resident.addTo(Tally::Wins, 1);
    // A draw counts as a battle and leaves the score alone.
    if (outcome != 0) resident.setScore(resident.score() + (outcome > 0 ? rules.winScore : -rules.lossScore));
}

std::vector<pb::SoldierSetInfo> planArmy(Realm& realm, const pb::PlayerInGame& member, int team) {
    const MatchRules& rules = realm.tables.match;
    const int gold = spendingOf(rules, member.battleScore);
    std::vector<Troop> troops = chooseTroops(realm, member.playerArmyInfoes, gold);
    recruit(troops, gold, rules.unitLimit);

    std::vector<pb::SoldierSetInfo> army;
    float centreEnd = 0;
    for (const Troop& troop : troops) {
        // A corps in the centre stands behind the one before it, however deep that has grown.
        const bool inCentre = troop.corps->gap == 0;
        // With depth 5, spacing 2, width 4 and five units, the ranks stand at 5 and 7 and
        // centreEnd becomes 9. A next centre corps of depth 7 then starts at 9, one of depth 12 at
        // 12.
        const float front = inCentre ? std::max(troop.corps->depth, centreEnd) : troop.corps->depth;
        for (int i = 0; i < troop.count; ++i) {
            const Vec2 place = placeInCorps(*troop.corps, i, front);
            // The first unit off the field ends its troop; the gold for the rest is not spent
            // again.
            if (place.x > rules.halfLength || std::abs(place.y) > rules.halfWidth) break;
            if (inCentre) centreEnd = place.x + troop.corps->spacing;
            // Ids run from 1 across all troops, so they are unique within the army. Team 1 gets
            // the mirror image, at negative x.
            army.push_back({.armyId = int(army.size()) + 1,
                            .soldierId = troop.card.soldierId,
                            .soldierLevel = troop.card.soldierLevel,
                            .xPosition = team == 1 ? -place.x : place.x,
                            .zPosition = place.y});
        }
    }
    return army;
}

}  // namespace vexa::server
