/*
 * Adds fading tabs and a sliding info panel to the set-up screen that sits on the same object. At
 * start it takes the panel's place as the open position and derives the closed one from its width,
 * so the panel must begin open. The info button and outside callers then share `slideInfoPanel`.
 */
#include "setup/tutorial/TutorialSetUpArmy_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

constexpr float slideSeconds = 0.4f;
constexpr float beyondEdge = 5;

}  // namespace

VEXA_COMPONENT(TutorialSetUpArmy_Gui, loadingPanel, skip_Btn, info_Btn, Info_Rect, info_Img, inInfo, outInfo,
               tempArmyTogglesAlpha);

void TutorialSetUpArmy_Gui::onStart() {
    StartPosition = Info_Rect->anchoredPosition();
    // A panel 300 wide gets x = -305, five units further out than its own width, at an unchanged
    // y.
    LeftOutPosition = {-(Info_Rect->width() + beyondEdge), StartPosition.y};
    info_Img->sprite = outInfo;
    bindClick(*info_Btn, [this] { slideInfoPanel(!infoState, slideSeconds); });
    fadeTabs(object().require<SetUpArmy_Gui>());
}

void TutorialSetUpArmy_Gui::fadeTabs(const SetUpArmy_Gui& screen) const {
    for (const SetUpArmy_Gui::Page& page : screen.pages()) {
        CanvasGroup& group = page.tab.object().add<CanvasGroup>();
        // `group` refers to the added component itself, so the listener stays valid after the
        // loop.
        const auto fade = [this, &group](bool on) { group.alpha = on ? 1 : tempArmyTogglesAlpha; };
        fade(page.tab.isOn());
        page.tab.onValueChanged.add(fade);
    }
}

void TutorialSetUpArmy_Gui::slideInfoPanel(bool open, float seconds) {
    if (infoState == open) return;
    infoState = open;
    info_Img->sprite = infoState ? outInfo : inInfo;
    Rect& panel = *Info_Rect;
    const Vec2 from = panel.anchoredPosition(), to = infoState ? StartPosition : LeftOutPosition;
    // A slide still running is ended first, or two tweens would move the panel at once. The new
    // one starts from the present place, so turning back halfway makes no jump.
    killTweens(panel);
    tween(panel, seconds, [&panel, from, to](float t) { panel.moveTo(mix(from, to, t)); }).ease(Ease::OutCirc);
}

}  // namespace vexa
