// What the topics offer one another and the service. Besides these, each topic's file defines for each of its
// requests a function `Reply answer(Player& me, const Request& request)`, which refuses by throwing.
#pragma once

#include <type_traits>

#include "standin/server/core/Player.h"

namespace vexa::server {

/// A link on which nobody need be logged in.
struct Visitor {
    Realm& realm;
    LinkId link;
};

/// Who a request comes from. Only three are answered before the login.
template <class Request>
using Asker = std::conditional_t<std::is_same_v<Request, pb::VersionReq> || std::is_same_v<Request, pb::LoginReq> ||
                                     std::is_same_v<Request, pb::KeepAliveReq>,
                                 Visitor, Player>;

// Accounts
enum class LoginType { Guest = 1, Account = 2 };
/// The id for a new player, person or resident.
PlayerId newPlayerId(Store& store);
/// Makes the player if the account is unknown.
Player playerOfAccount(Realm& realm, LoginType type, const std::string& account);
void rename(Player& player, const std::string& wish);
void logOut(Realm& realm, LinkId link);
/// Sends those online what changes at midnight, since the client asks for it only at login.
void beginDay(Realm& realm);

// Cards
pb::GetPlayerPropListResp propList(const Player& player);

// Levels and missions
void gradeLevel(Player& player, int levelId, int stars);
pb::GetPlayerMissionInfoResp missionStates(const Player& player);

// Sign-in
std::vector<pb::Prop> signIn(Player& player);
pb::GetPlayerSignInfoResp signInCalendar(const Player& player);

// Chests
/// False if every slot is taken.
bool addChest(Player& player, int chestId);
void halveChestWait(Player& player, int slot);
/// The client opens bought chests only right after the purchase; those it missed come by mail.
void mailUnopenedChests(Player& player);

// Shop
/// Refuses an item that the player cannot buy now.
const ShopItem& itemOnSale(const Player& player, int mallId);
/// Hands over an item that is paid for, and returns it for display.
std::vector<pb::Prop> deliver(Player& player, const ShopItem& item);
/// Opens the offer of a milestone that the player has just passed.
void checkMilestones(Player& player);
pb::GetShopItemInfoResp catalogue(const Player& player);
std::vector<pb::MallInfo> dayCards(const Player& player);
void refreshDayCards(Player& player);

// Videos
enum class Video { SignIn = 1, Win = 2, DayCards = 3, Chest = 4 };

// Tracks and rankings
pb::GetPlayerMonthCardRewardsInfoResp medalTrack(const Player& player);
/// Mails the reward of the player's place, once in each month after the first.
void payPlaceReward(Player& player);

// Mail, chat and guilds
void sendMail(Player& player, const Letter& letter);
void announceInGuild(Realm& realm, std::int64_t guild, const std::string& notice);

/// All zero and empty without a guild.
struct Membership {
    std::int64_t guild = 0;
    int right = 0;
    std::string guildName;
    int badge = 0;
};
Membership membershipOf(const Player& player);
void postToGuild(Realm& realm, std::int64_t guild, const std::string& payload, int leastRight = 1);

// Matches
void leaveMatch(Player& player);
void updateMatches(Realm& realm);

// Residents: computer players who live in the world. They act only by asking what a person may ask, through the same
// answers, and so by the same rules.
bool isResident(const Player& player);
/// Adds those of content/tables/server/residents.vx whom server.db lacks, and draws up their agenda.
void settleResidents(Realm& realm);
/// Does one task of the agenda. A refusal means that the rules would not have it.
void doChore(Realm& realm, const Task& task);
/// Moves the residents' times, when the server's clock is first set.
void shiftResidents(Realm& realm, Time span);
// What the answers to people tell the residents. Each does nothing while there are none.
void residentsHearLogin(Realm& realm, PlayerId person);
void residentsHearApplication(Realm& realm, std::int64_t guild, PlayerId applicant);
void residentsHearArrival(Realm& realm, std::int64_t guild, PlayerId newcomer);
void residentsHearRightChange(Realm& realm, std::int64_t guild, PlayerId member, int oldRight, int newRight);
void residentsHearChat(Realm& realm, PlayerId speaker, int channel);

}  // namespace vexa::server
