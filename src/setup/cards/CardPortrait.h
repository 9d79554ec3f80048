// A unit's picture on the ground and in the frame of its quality, as the card screen shows it in several places.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class ArmyInspector;
class Image;

class CardPortrait : public Component {
public:
    Ref<Image> Ground, ArmyImg, kuang;

    void show(const ArmyInspector& card) const;
    void ChangeColor(Color color) const;
};

}  // namespace vexa
