/*
 * Gives the screens shared helpers for button sounds, cloned rows and prop pictures. The two
 * binders replace a button's listeners and then append the sound, so the action runs first. Rows
 * are cloned from a template that stays among its siblings.
 */
#include "ui/widgets/Bindings.h"

#include "battle/sound/Audio_Manager.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "net/protocol/Prop.h"

namespace vexa {

Audio_Manager& interfaceSounds() {
    // Looked up on each call, so no reference is kept across a change of scene.
    return *Ref(world().findWithTag<Audio_Manager>("Audio_Manager"));
}

void bindClick(Button& button, Action action) {
    button.onClick.set(std::move(action));
    button.onClick.add([] { interfaceSounds().MenuClick(); });
}

void bindBack(Button& button, Action action) {
    button.onClick.set(std::move(action));
    button.onClick.add([] { interfaceSounds().MenuBack(); });
}

GameObject& addRow(const GameObject& rowTemplate, std::string name, GameObject* parent) {
    // Cloned inactive, so the row already has its name when it becomes active.
    GameObject& row = instantiateInactive(rowTemplate, parent ? parent : rowTemplate.parent());
    row.name = std::move(name);
    row.setActive(true);
    return row;
}

void clearRows(const GameObject& rowTemplate) {
    // Walks a copy of the list, since destroying a row may change the original.
    for (GameObject* row : std::vector(rowTemplate.parent()->children())) {
        if (row != &rowTemplate) row->destroy();
    }
}

std::string propIcon(int propId) {
    return "256assets/" + std::to_string(propId);
}

std::string qualityFrame(int frame) {
    return "ShopIcon/Bg" + std::to_string(frame);
}

void showProp(Image& icon, Image& frame, const pb::Prop& prop) {
    icon.setSprite(propIcon(prop.Id));
    // The level is used as it comes: 3 gives "ShopIcon/Bg3".
    frame.setSprite(qualityFrame(prop.qualityLevel));
}

}  // namespace vexa
