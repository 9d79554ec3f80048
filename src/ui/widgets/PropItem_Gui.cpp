/*
 * Fills one list entry from a prop message: showProp sets both images, and the text joins name and
 * count. Num must be present, as it is dereferenced.
 */
#include "ui/widgets/PropItem_Gui.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/protocol/Prop.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {

VEXA_COMPONENT(PropItem_Gui, NameNum_txt, Lv_Img, PropImg);

void PropItem_Gui::show(const pb::Prop& prop) const {
    showProp(*PropImg, *Lv_Img, prop);
    NameNum_txt->text = GameName::GetPropName(prop.Id) + " " + std::to_string(*prop.Num);
}

}  // namespace vexa
