// The detail panel of the card screen: a card's values now and at its next level, its skills and the price of its
// upgrade.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class ArmyInspector;
class Button;
class CardPortrait;
class Image;
class Text;

class CardDetail : public Component {
public:
    Ref<CardPortrait> headIcon_Img;
    Ref<Text> name_Txt, Quality, AttackType, lv_Txt, ExpText;
    Ref<Text> health_Txt, damage_Txt, attackSpeed_Txt, movementSpeed_Txt;
    Ref<Image> health_bar, damage_bar, attackSpeed_bar, movementSpeed_bar, ExpSlider;
    Ref<Button> Buy_Button;
    /// The skill slots, and the bubble that describes the one pressed.
    std::vector<Ref<GameObject>> SkillObj;
    Ref<GameObject> SkillDes;

    void show(const ArmyInspector& card);

private:
    void showValues(const ArmyInspector& card, int level) const;
    void showSkills(const ArmyInspector& card);
    void showPrice(const ArmyInspector& card, int level) const;
};

}  // namespace vexa
