// One prop in a list: its icon in a quality frame, with its name and count.
#pragma once

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Image;
class Text;

class PropItem_Gui : public Component {
public:
    Ref<Text> NameNum_txt;
    Ref<Image> Lv_Img, PropImg;

    void show(const pb::Prop& prop) const;
};

}  // namespace vexa
