// One row of the mail list.
#pragma once

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Image;
class Text;
class Toggle;

class EmailItem_Gui : public Component {
public:
    Ref<Text> title_txt, EmailTime_txt, SendName_txt, remain_txt;
    Ref<Image> gift_img, OpenImg;
    Ref<Toggle> toggle;
    /// The backgrounds of an unread, a read and the selected row.
    Ref<GameObject> bgUnopen_img, bgOpen_img, bgOpenClick_img;
    /// The marks of attachments, and of their having been taken.
    Ref<GameObject> Gift, Gift_Get;

    void show(const pb::EmailInfo& mail) const;
    /// Only what reading and collecting change.
    void showState(const pb::EmailInfo& mail) const;
    /// The envelope and the background, which also follows the toggle.
    void showOpened(bool opened) const;
};

}  // namespace vexa
