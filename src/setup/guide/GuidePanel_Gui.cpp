/*
 * Looks up the real button by its path, lays a copy of it at the same position under this panel
 * and aims the pointer at the copy. A press on the copy runs the real button's handlers, then
 * hides the panel and destroys the copy.
 */
#include "setup/guide/GuidePanel_Gui.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "setup/guide/GuidePointer.h"

namespace vexa {

VEXA_COMPONENT(GuidePanel_Gui, BtnPath, pointer);

void GuidePanel_Gui::onStart() {
    const GameObject* real = world().find(BtnPath);
    GuideBtn = real ? real->get<Button>() : nullptr;
    if (!GuideBtn) {
        log::error("Not Find GuideBtn");
        return object().setActive(false);  // Without a button nothing could lift the mask.
    }

    GameObject& copy = instantiate(*real, &object());
    // Takes the pointer's own index, which pushes the pointer one place up, so it is drawn over
    // the copy.
    copy.setSiblingIndex(pointer->object().siblingIndex());
    copy.setPosition(real->position());
    pointer->target = Rect::of(copy);
    GuideBtnCopy = copy.require<Button>();
    GuideBtnCopy->onClick.set([this] { GuideBtnClick(); });
}

void GuidePanel_Gui::GuideBtnClick() {
    GuideBtn->onClick();
    object().setActive(false);
    GuideBtnCopy->object().destroy();
}

}  // namespace vexa
