// A catalogue item's `typeId`: the server sends it, and the client picks the shop's tab by it.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

enum class Shelf {
    Coins = 1,
    Diamonds = 2,
    Chests = 3,
    Gifts = 11,
    DailyGifts = 12,
    Milestones = 13,
    DayCards = 14,
    MonthCard = 15,
    Event = 20
};
VEXA_ENUM_NAMES(Shelf, Coins, Diamonds, Chests, Gifts, DailyGifts, Milestones, DayCards, MonthCard, Event)

}  // namespace vexa
