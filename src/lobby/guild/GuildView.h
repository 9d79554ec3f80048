// What the two views of the guild screen share: a back button, and tabs that each show a page.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Button;
class Toggle;

class GuildView : public Component {
public:
    /// Bound by the guild screen.
    Ref<Button> Back_Btn;

protected:
    static void bindTab(Toggle& tab, GameObject& page);
    /// Switches the toggle on a moment from now.
    static Sequence switchOnSoon(Ref<Toggle> toggle);
};

}  // namespace vexa
