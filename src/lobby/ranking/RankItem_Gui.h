// The widgets of one row of the rankings.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Button;
class Image;
class Text;

class RankItem_Gui : public Component {
public:
    /// The four columns: the place and the name, then a player's guild and value, or a guild's score and unit levels.
    Ref<Text> test1, test2, test3, test4;
    /// The badge of the first three places, and the row's background.
    Ref<Image> rankimg, bgimg;
    Ref<Button> infoBtn;
};

}  // namespace vexa
