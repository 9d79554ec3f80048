/*
 * Rebuilds the whole row on each SetNumber, one clone for each character of num; "12" with Gary
 * set shows DIYNum/-1 and DIYNum/-2, and an empty num leaves no digits.
 */
#include "ui/widgets/DIYnumber.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(DIYnumber, Gary, num);

void DIYnumber::SetNumber() {
    GameObject& digit = object().child(0);
    digit.setActive(false);
    clearRows(digit);
    const std::string prefix = Gary ? "DIYNum/-" : "DIYNum/";
    for (std::size_t i = 0; i < num.size(); ++i) {
        addRow(digit, digit.name + std::to_string(i)).require<Image>().setSprite(prefix + num[i]);
    }
}

}  // namespace vexa
