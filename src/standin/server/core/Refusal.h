// Why a request is refused. Throwing a Refusal undoes all that the request did and answers with the reason's text,
// which stands in content/tables/server/texts.vx.
#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Error.h"

namespace vexa::server {

// clang-format off
enum class Reason {
    // The first value doubles as the general one. Each value is turned into its name when thrown,
    // so a rename also changes the text that the Error carries.
    Failure, BadRequest, NotLoggedIn, BadAccount, NoSuchPlayer, BadName, NameTaken, BadText,
    // `Player::pay` picks among the Lack reasons by the prop that is short.
    LackCoins, LackDiamonds, LackGoldBars, LackCopies, LackChest, CardLocked, CardAtTop,
    // `AlreadyClaimed` is what `Player::claim` gives unless its caller names another reason.
    LevelLocked, AlreadyClaimed, NotReached, NothingToClaim, SignInFirst, NoDayLeft, NeedMonthCard,
    NoChest, ChestBusy, ChestNotReady, ChestNotStarted,
    NotOnSale, SoldOut, LimitReached, MonthCardHeld, SlotOutOfOrder, NoSuchOrder, OrderSettled,
    NoVideoLeft, BadCode, CodeUsed, EventOver, NoSuchMail, ReportSelf,
    NoGuild, InGuild, NoSuchGuild, BadGuildName, GuildNameTaken, GuildUnaffordable, GuildFull, EmptySearch,
    AlreadyApplied, NoApplication, NotMember, NoRight, LeaderStays,
    NotInMatch, NotPlacing, BadPlacement, OverBudget, TooManyUnits,
};
// Repeats the values above in the same order; a new reason belongs in both lists.
VEXA_ENUM_NAMES(Reason,
    Failure, BadRequest, NotLoggedIn, BadAccount, NoSuchPlayer, BadName, NameTaken, BadText,
    LackCoins, LackDiamonds, LackGoldBars, LackCopies, LackChest, CardLocked, CardAtTop,
    LevelLocked, AlreadyClaimed, NotReached, NothingToClaim, SignInFirst, NoDayLeft, NeedMonthCard,
    NoChest, ChestBusy, ChestNotReady, ChestNotStarted,
    NotOnSale, SoldOut, LimitReached, MonthCardHeld, SlotOutOfOrder, NoSuchOrder, OrderSettled,
    NoVideoLeft, BadCode, CodeUsed, EventOver, NoSuchMail, ReportSelf,
    NoGuild, InGuild, NoSuchGuild, BadGuildName, GuildNameTaken, GuildUnaffordable, GuildFull, EmptySearch,
    AlreadyApplied, NoApplication, NotMember, NoRight, LeaderStays,
    NotInMatch, NotPlacing, BadPlacement, OverBudget, TooManyUnits)
// clang-format on

class Refusal : public Error {
public:
    explicit Refusal(Reason why) : Error(std::string(enumName(why))), reason(why) {}

    // Kept beside the text so that a catcher can tell reasons apart without comparing strings.
    Reason reason;
};

// Code after this call may rely on the condition. Both arguments are evaluated first, so a lookup
// passed as `otherwise`, such as `lackOf` in `Player::pay`, runs even when the condition holds.
inline void require(bool condition, Reason otherwise) {
    if (!condition) throw Refusal(otherwise);
}

}  // namespace vexa::server
