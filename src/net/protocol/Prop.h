// An amount of one item. Every reward, cost, good, loot and attachment is a list of these.
#pragma once

#include "net/protocol/Wire.h"

namespace com::korvat::game::protobuf {

struct Prop {
    int Id = 0;
    Optional<int> Num;
    Optional<std::int64_t> expireDate;
    int qualityLevel = 0;
    VEXA_WIRE(VEXA_TAG(1, Id), VEXA_TAG(2, Num), VEXA_TAG(3, expireDate), VEXA_TAG(4, qualityLevel))

    // The tables hold props too.
    VEXA_FIELDS(Prop, Id, Num, expireDate, qualityLevel);
    bool operator==(const Prop&) const = default;
};

}  // namespace com::korvat::game::protobuf
