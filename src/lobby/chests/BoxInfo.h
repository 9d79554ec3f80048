// One chest to show opened: its kind and what it gave.
#pragma once

#include <vector>

#include "net/protocol/Prop.h"

namespace vexa {

struct BoxInfo {
    int boxid = 0;
    std::vector<pb::Prop> goods;
};

}  // namespace vexa
