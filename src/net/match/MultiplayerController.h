// The client of an online match.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class MultiplayerController : public Component {
public:
    void Send_ClearArmy() {}
    void Send_Ready() {}
    void Send_Won(int) {}
    void Send_Lost(int) {}
    void Send_Draw() {}
    void Send_AddArmy(int, int, int, float, float, float, float, float) {}
    void Send_RemoveArmy(int, int) {}
};

}  // namespace vexa
