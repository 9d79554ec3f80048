/*
 * Reads and writes one player's rows in the store, without caching, so each call sees what earlier
 * calls of the transaction wrote. Rewards pass through `grant`, which settles chests and random
 * cards and hands the outcome to `receive`; goods that must stay unopened go to `receive`
 * directly. Tallies carry a period in their key, which makes daily and monthly ones start again
 * without a reset job. Failed checks throw a Refusal.
 */
#include "standin/server/core/Player.h"

#include <algorithm>

#include "standin/server/core/Loot.h"

namespace vexa::server {
namespace {

/// Counts travel as 32-bit numbers.
constexpr std::int64_t mostHeld = 999'999'999;

// Anything that is neither a currency listed here nor a chest is reported as missing copies.
Reason lackOf(int propId) {
    if (propId == coinId) return Reason::LackCoins;
    if (propId == diamondId) return Reason::LackDiamonds;
    if (propId == goldBarId) return Reason::LackGoldBars;
    return isTreasureId(propId) ? Reason::LackChest : Reason::LackCopies;
}

}  // namespace

Player Player::find(Realm& realm, PlayerId id) {
    require(realm.store.number("SELECT 1 FROM player WHERE id = ?", {id}), Reason::NoSuchPlayer);
    return {realm, id};
}

pb::PlayerInfo Player::info() const {
    const auto row =
        store.row("SELECT name, head, score, created, isNew, lastSeen, guild FROM player WHERE id = ?", {id}).value();
    return {.userId = id,
            .nickName = row.text(0),
            .headId = row.integer(1),
            .battleScore = row.integer(2),
            .createTime = row.wide(3),
            .isNew = row.integer(4) != 0,
            .offLineTime = realm.sessions.contains(id) || realm.residents.isOnline(id, realm.now) ? 0 : row.wide(5),
            .guildId = row.wide(6)};
}

pb::PlayerDataInfo Player::statistics() const {
    // An aggregate without GROUP BY returns one row even when nothing matches, so `value()` finds
    // a row for a player without grades.
    const auto levels = store.row("SELECT max(level), sum(stars) FROM grade WHERE player = ?", {id}).value();
    const auto cards = store.row("SELECT count(*), sum(level) FROM card WHERE player = ?", {id}).value();
    return {.playerId = id,
            .battleTotalCount = int(get(Tally::Battles)),
            .battleWinCount = int(get(Tally::Wins)),
            .battlePerfectWinCount = int(get(Tally::PerfectWins)),
            .gameLevelMax = levels.integer(0),
            .battleScoreMax = int(store.number("SELECT bestScore FROM player WHERE id = ?", {id})),
            .gameLevelTotalStar = levels.integer(1),
            .cardTotalCount = cards.integer(0),
            .cardTotalLevel = cards.integer(1),
            .onlineTime = int(get(Tally::PlayTime) / second)};
}

int Player::score() const {
    return int(store.number("SELECT score FROM player WHERE id = ?", {id}));
}

void Player::setScore(int score) {
    // `?1` is used twice, and negative scores become 0. With a best of 500, setting 300 lowers the
    // score but leaves the best at 500.
    store.run("UPDATE player SET score = ?1, bestScore = max(bestScore, ?1) WHERE id = ?2", {std::max(score, 0), id});
}

int Player::periodOf(Tally tally) const {
    // Relies on the order of the enum: monthly tallies stand last and must be tested first, since
    // they also compare as at least `PlayTime`. Moving a value across these borders changes how
    // long it lasts.
    if (tally >= Tally::MedalStars) return monthOf(realm.now);
    return tally >= Tally::PlayTime ? dayOf(realm.now) : 0;
}

std::int64_t Player::get(Tally tally, int subject) const {
    // Once the day or month changes, the period no longer matches the old row, and the tally reads
    // as 0.
    return store.number("SELECT value FROM tally WHERE player = ? AND name = ? AND subject = ? AND period = ?",
                        {id, enumName(tally), subject, periodOf(tally)});
}

void Player::set(Tally tally, std::int64_t value, int subject) {
    store.run("REPLACE INTO tally VALUES (?, ?, ?, ?, ?)", {id, enumName(tally), subject, periodOf(tally), value});
}

void Player::addTo(Tally tally, std::int64_t amount, int subject) {
    set(tally, get(tally, subject) + amount, subject);
}

void Player::claim(Tally tally, int subject, Reason ifRepeated) {
    // Any value other than 0 counts as claimed. The mark is keyed by period too, so a daily tally
    // can be claimed again the next day.
    require(get(tally, subject) == 0, ifRepeated);
    set(tally, 1, subject);
}

int Player::count(int propId) const {
    return int(store.number("SELECT count FROM prop WHERE player = ? AND id = ?", {id, propId}));
}

void Player::setCount(int propId, int count) {
    store.run("REPLACE INTO prop VALUES (?, ?, ?)", {id, propId, count});
}

void Player::pay(Item price) {
    const int held = count(price.id);
    // Checked before the write, so the count cannot fall below 0 through a price.
    require(held >= price.count, lackOf(price.id));
    setCount(price.id, held - price.count);
}

void Player::receive(const Items& goods) {
    for (const Item item : goods) {
        if (item.id == monthCardId) {
            // A card that still runs is extended from its end, so remaining days are kept; one
            // that has run out starts from now.
            const Time start = std::max(realm.now, get(Tally::MonthCardEnd));
            set(Tally::MonthCardEnd, start + day * tables.shop.monthCardDays * item.count);
            // The month card lives only as an end time and is not added to the props.
            continue;
        }
        // The sum is taken in 64 bits and capped before narrowing: 999,999,990 plus 20 becomes
        // 999,999,999.
        setCount(item.id, int(std::min(std::int64_t{count(item.id)} + item.count, mostHeld)));
        // Level 0 means locked. Testing for it keeps further copies from resetting a card that has
        // been upgraded.
        if (isArmyId(item.id) && cardLevel(item.id) == 0) setCardLevel(item.id, 1);
    }
}

std::vector<pb::Prop> Player::grant(const Items& rewards) {
    // The inner call must come first, so that random cards out of chests are drawn as well.
    const Items outcome = drawCards(realm, openChests(realm, rewards));
    receive(outcome);
    return tables.toProps(outcome);
}

std::map<int, int> Player::cards() const {
    std::map<int, int> levels;
    // Locked kinds have no row here and are absent from the map, whereas `cardLevel` gives 0 for
    // them.
    for (const auto& row : store.rows("SELECT kind, level FROM card WHERE player = ?", {id})) {
        levels[row.integer(0)] = row.integer(1);
    }
    return levels;
}

int Player::cardLevel(int kind) const {
    return int(store.number("SELECT level FROM card WHERE player = ? AND kind = ?", {id, kind}));
}

void Player::setCardLevel(int kind, int level) {
    store.run("REPLACE INTO card VALUES (?, ?, ?)", {id, kind, level});
}

}  // namespace vexa::server
