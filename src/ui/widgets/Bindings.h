// What nearly every screen does with its widgets: buttons that sound, and rows cloned from a hidden template.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "net/protocol/Forward.h"

namespace vexa {

class Audio_Manager;
class Button;
class Image;

/// The scene's sound service.
Audio_Manager& interfaceSounds();

/// Makes `action`, followed by the click sound or the back sound, the button's only listener.
void bindClick(Button& button, Action action);
void bindBack(Button& button, Action action);

/// An active copy of a row template, appended to `parent`, or to the template's own parent if that is null.
GameObject& addRow(const GameObject& rowTemplate, std::string name, GameObject* parent = nullptr);
/// Destroys the template's siblings.
void clearRows(const GameObject& rowTemplate);
/// Destroys the listed rows, which are objects or components on them, and empties the list.
template <class Row>
void clearRows(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : std::exchange(rows, {})) {
        if constexpr (std::is_same_v<Row, GameObject>) {
            row->destroy();
        } else {
            row->object().destroy();
        }
    }
}

/// "256assets/" and the id.
std::string propIcon(int propId);
/// "ShopIcon/Bg" and the number: the server sends a quality + 1.
std::string qualityFrame(int frame);
/// Both pictures of a prop from the server.
void showProp(Image& icon, Image& frame, const pb::Prop& prop);

}  // namespace vexa
