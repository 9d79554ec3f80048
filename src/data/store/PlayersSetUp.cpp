/*
 * Finds the picture on a boss's toggle and updates the widgets of an unlocked boss, skipping empty
 * references.
 */
#include "data/store/PlayersSetUp.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace vexa {

void PlayersSetUp::InitValues() {
    // The picture is not among the described fields, so it is looked up on the toggle's own
    // object.
    if (bossToggle) toggle_Img = bossToggle->object().get<Image>();
}

void PlayersSetUp::markUnlocked() {
    status = unlocked;
    if (bossToggle) bossToggle->interactable = true;
    if (lock_Panel) lock_Panel->setActive(false);
    if (bossInAppShop) bossInAppShop->object().setActive(false);
}

}  // namespace vexa
