// A milestone offer as a tag on a row of the rank-reward track.
#pragma once

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Button;
class DIYnumber;
class Image;
class Text;

class GiftBagItem_Gui : public Component {
public:
    Ref<Text> Name_txt;
    Ref<DIYnumber> score;
    Ref<Text> Time_Hour, Time_Minute, Time_Second, Bag_num, cost_num;
    Ref<Image> Bag_Img;
    Ref<Button> Buy_Btn;

    /// The offer needs a price and a good.
    void show(const pb::MallInfo& offer) const;
};

}  // namespace vexa
