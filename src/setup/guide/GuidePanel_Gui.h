// The lobby's hint for a new player: a mask with a copy of one button above it, until that button is pressed.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vexa {

class Button;
class GuidePointer;

class GuidePanel_Gui : public Component {
public:
    std::string BtnPath = "Canvas Scaler/Main_Panel/RightMidPanel/PlayLevels_Btn";
    Ref<GuidePointer> pointer;

    void onStart() override;

private:
    void GuideBtnClick();

    Ref<Button> GuideBtn, GuideBtnCopy;
};

}  // namespace vexa
