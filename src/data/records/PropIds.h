// One integer space names everything that is granted, sold or counted. Unit cards (40001-40037) are in Army.h.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

/// `Rmb` only marks a real-money price: nobody holds it.
enum class Currency { Coin = 10001, Diamond = 10002, Rmb = 10003, GoldBar = 90001 };
VEXA_ENUM_NAMES(Currency, Coin, Diamond, Rmb, GoldBar)

enum class Exp { WhiteExp = 20001, BlueExp = 20002 };
VEXA_ENUM_NAMES(Exp, WhiteExp, BlueExp)

enum class Treasure { Small = 30001, Mid, Large, Lucky, Final, Task, Elite, General, Marshal, King };
VEXA_ENUM_NAMES(Treasure, Small, Mid, Large, Lucky, Final, Task, Elite, General, Marshal, King)

inline constexpr int qualityCount = 4;
/// A random card of quality q has this id + q.
inline constexpr int firstRandomCardId = 50001;
inline constexpr int monthCardId = 60001;

constexpr bool isTreasureId(int id) {
    return id >= int(Treasure::Small) && id <= int(Treasure::King);
}
constexpr bool isRandomCardId(int id) {
    return id >= firstRandomCardId && id < firstRandomCardId + qualityCount;
}

}  // namespace vexa
