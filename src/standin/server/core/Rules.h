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
    std::vector<Corps> corps;
    float leastSpending = 1;
    int fullSpendingScore = 1;
    VEXA_FIELDS(ComputerRules, corps, leastSpending, fullSpendingScore);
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

/// A span of seconds, written as its least and its most: `20 90`.
struct Seconds {
    int least = 0;
    int most = 0;

    static Seconds fromNode(const Node& node);
};

/// The members that a guild holds at most, as the client shows.
inline constexpr int guildCapacity = 30;

struct ResidentRecord {
    std::string name;
    Army head = Army::Man;
    /// Empty for none; `right` is a guild right, 4 for the leader.
    std::string guild;
    int right = 1;
    int score = 0;
    /// The campaign's levels from the first, and their stars.
    int levels = 0;
    int stars = 0;
    int battles = 0;
    int wins = 0;
    int perfect = 0;
    /// The first kinds that a player unlocks, and their usual level.
    int cards = 2;
    int cardLevel = 1;
    VEXA_FIELDS(ResidentRecord, name, head, guild, right, score, levels, stars, battles, wins, perfect, cards,
                cardLevel);
};

struct ResidentGuild {
    std::string name;
    int badge = 1;
    std::string manifesto;
    std::string announcement;
    /// The ordinary members besides those among the players, whose records follow from their names and `score`.
    std::vector<std::string> crowd;
    int score = 0;
    /// Said in the world chat by its officers while it has room.
    std::vector<std::string> recruit;
    VEXA_FIELDS(ResidentGuild, name, badge, manifesto, announcement, crowd, score, recruit);
};

/// A thread is said line by line, by two residents in turn.
using Thread = std::vector<std::string>;

struct ResidentTalk {
    std::vector<Thread> world;
    /// Begun by a newcomer, who has no guild or a low score, and answered by a veteran.
    std::vector<Thread> newcomers;
    /// A resident who says one of these has just won or lost an online match.
    std::vector<std::string> wins;
    std::vector<std::string> losses;
    std::vector<Thread> guild;
    /// To a person who joins a guild; by a resident who joins one; by a resident whom a person promotes; to a person
    /// who speaks in the guild's chat, whatever was said.
    std::vector<std::string> welcome;
    std::vector<std::string> hello;
    std::vector<std::string> thanks;
    std::vector<std::string> answers;
    VEXA_FIELDS(ResidentTalk, world, newcomers, wins, losses, guild, welcome, hello, thanks, answers);
};

struct ResidentTimes {
    Seconds worldLine;
    Seconds reply;
    Seconds guildLine;
    Seconds approval;
    Seconds firstApplication;
    Seconds application;
    Seconds greeting;
    Seconds wander;
    Seconds online;
    int mostPending = 0;
    int reapplyDays = 0;
    int awayDays = 0;
    VEXA_FIELDS(ResidentTimes, worldLine, reply, guildLine, approval, firstApplication, application, greeting, wander,
                online, mostPending, reapplyDays, awayDays);
};

struct ResidentRules {
    std::vector<ResidentGuild> guilds;
    std::vector<ResidentRecord> players;
    ResidentTalk talk;
    ResidentTimes times;
    VEXA_FIELDS(ResidentRules, guilds, players, talk, times);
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
