/*
 * Rolls chests, random cards and weighted draws with the realm's random numbers. Chests must be
 * opened before cards are drawn, because a chest may contain random cards. Both steps collect
 * their results through `add`, which merges equal props and drops empty entries.
 */
#include "standin/server/core/Loot.h"

#include <algorithm>

namespace vexa::server {
namespace {

constexpr int percent = 100;
/// A smaller stack of random cards is all of one kind.
constexpr int smallestSplitStack = 6;

void add(Items& items, Item more) {
    if (more.count <= 0) return;
    const auto same = std::ranges::find(items, more.id, &Item::id);
    if (same == items.end()) return items.push_back(more);
    same->count += more.count;
}

void addContents(Items& items, const ClientBoxInfo& chest, Random& random) {
    for (const PropShowInfo& content : chest.Props) {
        const bool certain = content.pro == 0;
        // The upper bound is exclusive, so the roll is 0 to 99 and a `pro` of 30 succeeds for 0 to
        // 29. A `pro` of 0 means certain, not impossible.
        if (certain || random.range(0, percent) < content.pro) add(items, {content.id, content.num});
    }
}

}  // namespace

Items openChests(Realm& realm, const Items& items) {
    Items result;
    for (const Item item : items) {
        if (isTreasureId(item.id)) {
            // Each chest of a stack is rolled on its own.
            for (int i = 0; i < item.count; ++i) addContents(result, realm.tables.chest(item.id), realm.random);
        } else {
            add(result, item);
        }
    }
    return result;
}

Items drawCards(Realm& realm, const Items& items) {
    Items result;
    for (const Item item : items) {
        if (isRandomCardId(item.id)) {
            // For 10 cards the range is 3 to 5, which leaves 7 to 5 for the first kind.
            const int rest =
                item.count < smallestSplitStack ? 0 : realm.random.range(item.count / 3, item.count / 2 + 1);
            add(result, {realm.anyOf(realm.tables.kindsOf(item.id)), item.count - rest});
            // This second draw may hit the same kind, and `add` then joins the two. A `rest` of 0
            // is dropped there.
            add(result, {realm.anyOf(realm.tables.kindsOf(item.id)), rest});
        } else {
            add(result, item);
        }
    }
    return result;
}

int drawByOdds(Realm& realm, const Items& odds) {
    int total = 0;
    for (const Item entry : odds) total += entry.count;
    // With counts 3 and 1, tickets 0 to 2 pick the first prop and ticket 3 the second. `odds` must
    // not be empty.
    int ticket = realm.random.range(0, total);
    for (const Item entry : odds) {
        ticket -= entry.count;
        if (ticket < 0) return entry.id;
    }
    return odds.back().id;
}

}  // namespace vexa::server
