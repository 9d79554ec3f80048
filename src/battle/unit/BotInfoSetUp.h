// Dresses a unit: shows the model parts of its level band, paints it in its side's colour and shows its level badge.
#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

namespace vexa {

class BotInfoSetUp : public Component {
public:
    /// Card levels below 5 are band 0, 5 to 7 band 1, and the rest band 2.
    void SetGOs(int statsLvL);
    void SetTeam(bool isPlayer);
    void SetSpriteLvL(std::string_view sprite, bool isPlayer);
    void CloseSpriteLvL();

    int ModelLv = 0;  // The band shown.
};

}  // namespace vexa
