// The widgets of one group of the event's rewards.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class Button;
class Image;
class Text;

class CelebrationMainItem : public Component {
public:
    Ref<Image> RewardImg, exImg;
    /// The group's name, the price and the amount of one exchange, and the exchanges that remain.
    Ref<Text> NameText, GoldText, RewardText, CanText;
    Ref<Button> exBtn;
};

}  // namespace vexa
