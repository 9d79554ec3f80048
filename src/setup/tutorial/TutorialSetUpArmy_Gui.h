// What the tutorial adds to the set-up screen: tabs that fade when not chosen, an info panel that slides off the left
// edge, the skip button and the loading panel.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Sprite.h"

namespace vexa {

class Button;
class Image;
class Rect;
class SetUpArmy_Gui;

class TutorialSetUpArmy_Gui : public Component {
public:
    Ref<GameObject> loadingPanel;
    Ref<Button> skip_Btn, info_Btn;
    /// Anchored to the left edge.
    Ref<Rect> Info_Rect;
    /// The picture on the info button, and its faces while the panel is closed and open.
    Ref<Image> info_Img;
    Sprite inInfo, outInfo;
    /// The opacity of a tab that is not chosen.
    float tempArmyTogglesAlpha = 0.5f;

    void onStart() override;
    /// From where it is now; nothing if it is already in that state.
    void slideInfoPanel(bool open, float seconds);

private:
    void fadeTabs(const SetUpArmy_Gui& screen) const;

    bool infoState = true;
    Vec2 StartPosition{0}, LeftOutPosition{0};  // Anchored, so that they hold at any screen size.
};

}  // namespace vexa
