// The records of the server's own tables in content/tables/server/, which explain each field.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/Army.h"
#include "data/records/PropIds.h"
#include "net/protocol/Shelf.h"

namespace vexa {
struct Node;
}

namespace vexa::server {

inline constexpr int coinId = int(Currency::Coin);
inline constexpr int diamondId = int(Currency::Diamond);
inline constexpr int moneyId = int(Currency::Rmb);
inline constexpr int goldBarId = int(Currency::GoldBar);

/// An amount of one prop, written as its name and count: `Coin 500`, `Camel 3`, `RareCard 1`.
struct Item {
    int id = 0;
    int count = 0;

    static Item fromNode(const Node& node);
};
using Items = std::vector<Item>;

struct Letter {
    std::string title;
    std::string text;
    Items attachments;
    VEXA_FIELDS(Letter, title, text, attachments);
};

struct PlayerRules {
    std::vector<Army> startCards;
    Items startProps;
    int guildPrice = 0;
    int chestVideos = 0;
    int mailDays = 0;
    VEXA_FIELDS(PlayerRules, startCards, startProps, guildPrice, chestVideos, mailDays);
};

struct ShopItem {
    int id = 0;
    Shelf shelf = Shelf::Coins;
    std::string name;
    std::string text;
    std::string tip;
    Items costs;
    Items goods;
    Items firstBonus;
    int levels = 0;
    int score = 0;
    VEXA_FIELDS(ShopItem, id, shelf, name, text, tip, costs, goods, firstBonus, levels, score);
};

struct DayCardSlot {
    Item cards;
    int coins = 0;
    int diamonds = 0;
    int unlock = 0;
    VEXA_FIELDS(DayCardSlot, cards, coins, diamonds, unlock);
};

struct ShopRules {
    std::vector<ShopItem> items;
    std::vector<DayCardSlot> dayCards;
    int offerHours = 0;
    int monthCardDays = 0;
    VEXA_FIELDS(ShopRules, items, dayCards, offerHours, monthCardDays);
};

struct MedalLevel {
    Items normal;
    Items elite;
    VEXA_FIELDS(MedalLevel, normal, elite);
};

struct PlaceReward {
    int upTo = 0;
    Items rewards;
    VEXA_FIELDS(PlaceReward, upTo, rewards);
};

struct EventGroup {
    Item gives;
    int choices = 1;
    int price = 0;
    int limit = 0;
    VEXA_FIELDS(EventGroup, gives, choices, price, limit);
};

struct VideoRules {
    Items winBonus;
    int winsPerDay = 0;
    int refreshesPerDay = 0;
    VEXA_FIELDS(VideoRules, winBonus, winsPerDay, refreshesPerDay);
};

struct GiftCode {
    int id = 0;
    std::string code;
    Items rewards;
    VEXA_FIELDS(GiftCode, id, code, rewards);
};

struct RewardRules {
    Items signIn;
    std::vector<Items> chapters;
    std::vector<MedalLevel> medals;
    std::vector<PlaceReward> places;
    std::vector<EventGroup> event;
    std::vector<GiftCode> giftCodes;
    VideoRules videos;
    VEXA_FIELDS(RewardRules, signIn, chapters, medals, places, event, giftCodes, videos);
};

/// One part of the computer's line of battle.
struct Corps {
    std::vector<Army> kinds;
    float share = 0;
    float depth = 0;
    float spacing = 0;
    int width = 1;
    float gap = 0;
    VEXA_FIELDS(Corps, kinds, share, depth, spacing, width, gap);
};

struct ComputerRules {
    std::vector<std::string> names;
    std::vector<Corps> corps;
    float leastSpending = 1;
    int fullSpendingScore = 1;
    VEXA_FIELDS(ComputerRules, names, corps, leastSpending, fullSpendingScore);
};

struct MatchRules {
    int budget = 0;
    int unitLimit = 0;
    float halfLength = 0;
    float halfWidth = 0;
    int battleSeconds = 0;
    int winScore = 0;
    int lossScore = 0;
    Items winLoot;
    Items eventLoot;
    Items consolation;
    Items chestOdds;
    ComputerRules computer;
    VEXA_FIELDS(MatchRules, budget, unitLimit, halfLength, halfWidth, battleSeconds, winScore, lossScore, winLoot,
                eventLoot, consolation, chestOdds, computer);
};

struct Texts {
    std::map<std::string, std::string, std::less<>> refusals;
    std::string newPlayer;
    std::string mailSender;
    std::string joinedGuild;
    std::string paid;
    std::string signInMission;
    std::string chapterMission;
    Letter welcome;
    Letter unopenedChests;
    Letter placeReward;
    VEXA_FIELDS(Texts, refusals, newPlayer, mailSender, joinedGuild, paid, signInMission, chapterMission, welcome,
                unopenedChests, placeReward);
};

}  // namespace vexa::server
