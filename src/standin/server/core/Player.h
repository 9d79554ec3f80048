// A handle on one stored player, valid for one transaction: holdings, tallies, and the way to the player's link.
#pragma once

#include "net/protocol/PlayerRecords.h"
#include "standin/server/core/Realm.h"
#include "standin/server/core/Refusal.h"

namespace vexa::server {

/// A number kept per player and subject, 0 at first. Those from `PlayTime` on start again each day, and those from
/// `MedalStars` on each month. They are stored under their names.
// clang-format off
enum class Tally {
    Battles, Wins, PerfectWins, MonthCardEnd, ChatBanEnd, SignedDays, ChapterClaim, RankClaim, CodeUse, Purchases,
    SlotsUnlocked, OfferMade, Offer, OfferEnd, WinWithoutVideo, PlaceRewardMonth, AppliedTo,
    PlayTime, SignedIn, Videos, PurchasesToday, DayCardSold,
    MedalStars, NormalMedalClaim, EliteMedalClaim, Exchanges,
};
VEXA_ENUM_NAMES(Tally,
    Battles, Wins, PerfectWins, MonthCardEnd, ChatBanEnd, SignedDays, ChapterClaim, RankClaim, CodeUse, Purchases,
    SlotsUnlocked, OfferMade, Offer, OfferEnd, WinWithoutVideo, PlaceRewardMonth, AppliedTo,
    PlayTime, SignedIn, Videos, PurchasesToday, DayCardSold,
    MedalStars, NormalMedalClaim, EliteMedalClaim, Exchanges)
// clang-format on

class Player {
public:
    Player(Realm& home, PlayerId who) : realm(home), tables(home.tables), store(home.store), id(who) {}
    /// For an id that comes from outside: refuses one that names nobody.
    static Player find(Realm& realm, PlayerId id);

    pb::PlayerInfo info() const;
    pb::PlayerDataInfo statistics() const;
    int score() const;
    void setScore(int score);

    std::int64_t get(Tally tally, int subject = 0) const;
    void set(Tally tally, std::int64_t value, int subject = 0);
    void addTo(Tally tally, std::int64_t amount, int subject = 0);
    /// Marks something that can be had once, and refuses it the second time.
    void claim(Tally tally, int subject = 0, Reason ifRepeated = Reason::AlreadyClaimed);

    int count(int propId) const;
    void setCount(int propId, int count);
    /// Refuses if the player has too little.
    void pay(Item price);
    /// Adds goods as they are; chests stay shut, for the client to open one by one. A first copy unlocks its card.
    void receive(const Items& goods);
    /// Opens the chests and draws the random cards among `rewards`, adds the outcome and returns it for display.
    std::vector<pb::Prop> grant(const Items& rewards);
    bool hasMonthCard() const { return get(Tally::MonthCardEnd) > realm.now; }

    /// The unlocked kinds and their levels.
    std::map<int, int> cards() const;
    /// 0 while locked.
    int cardLevel(int kind) const;
    void setCardLevel(int kind, int level);

    template <class Message>
    void send(Message message) const {
        realm.post(id, payloadOf(std::move(message)));
    }

    Realm& realm;
    const Tables& tables;
    Store& store;
    const PlayerId id;

private:
    int periodOf(Tally tally) const;
};

}  // namespace vexa::server
