/*
 * Fills the detail panel from a card and the save store. show writes the plain texts and hands
 * copies, skills, values and price to helpers; the last two take a level of at least 1, while the
 * rest read the stored level, which is 0 for a locked card. The panel does not follow the store,
 * so after an upgrade show must run again.
 */
#include "setup/cards/CardDetail.h"

#include <fmt/core.h>

#include "data/ArmyInspector.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "setup/cards/CardPortrait.h"
#include "setup/cards/CardProgress.h"
#include "ui/widgets/Bindings.h"

namespace vexa {

VEXA_COMPONENT(CardDetail, headIcon_Img, name_Txt, Quality, AttackType, lv_Txt, ExpText, health_Txt, damage_Txt,
               attackSpeed_Txt, movementSpeed_Txt, health_bar, damage_bar, attackSpeed_bar, movementSpeed_bar,
               ExpSlider, Buy_Button, SkillObj, SkillDes);

namespace {

/// The values at which the bars are full.
constexpr StatsFinal fullBars{
    .healthFinal = 11200, .damageFinal = 1400, .attackSpeedFinal = 23.5f, .movementSpeedFinal = 60.4f};
constexpr float bubbleOffset = 30;

}  // namespace

void CardDetail::show(const ArmyInspector& card) {
    headIcon_Img->show(card);
    name_Txt->text = card.name;
    Quality->text = card.getQualityString();
    AttackType->text = card.des;
    lv_Txt->text = fmt::format("等级 {}", card.LoadStatsLvL());
    showCopies(card, *ExpSlider, *ExpText);
    showSkills(card);

    // A locked card previews its first level.
    const int level = std::max(card.LoadStatsLvL(), 1);
    showValues(card, level);
    showPrice(card, level);
}

void CardDetail::showValues(const ArmyInspector& card, int level) const {
    const StatsFinal now = card.ReturnFinalStats(level);
    // At the top level there is no next entry, so both sides of the arrow show the same value.
    const StatsFinal next = card.hasLevel(level + 1) ? card.ReturnFinalStats(level + 1) : now;
    // The member pointer picks the same stat from now, next and fullBars, so text and bar cannot
    // mix stats.
    const auto showValue = [&](float StatsFinal::*value, Text& text, Image& bar) {
        text.text = fmt::format("{}→<color=#04e4cd>{}</color>", statText(now.*value), statText(next.*value));
        // Health of 5600 fills half of the bar; values above the full mark stay at 1.
        bar.fillAmount = std::min(now.*value / fullBars.*value, 1.0f);
    };
    showValue(&StatsFinal::healthFinal, *health_Txt, *health_bar);
    showValue(&StatsFinal::damageFinal, *damage_Txt, *damage_bar);
    showValue(&StatsFinal::attackSpeedFinal, *attackSpeed_Txt, *attackSpeed_bar);
    showValue(&StatsFinal::movementSpeedFinal, *movementSpeed_Txt, *movementSpeed_bar);
}

void CardDetail::showSkills(const ArmyInspector& card) {
    for (std::size_t i = 0; i < SkillObj.size(); ++i) {
        GameObject& slot = *SkillObj[i];
        slot.setActive(i < card.SkillInfo.size());
        // Guards the index below: slots beyond the card's skills are hidden and skipped.
        if (!slot.activeSelf()) continue;

        const SkillInfo& skill = card.SkillInfo[i];
        Image& icon = slot.at<Image>("image");
        icon.setSprite(fmt::format("Skill/{}_{}", enumName(card.army), i));
        // A skill that unlocks at 5 is grey at level 4 and white at 5.
        icon.color = slot.require<Image>().color = Color::hex(card.LoadStatsLvL() < skill.unlock ? 0x646464 : 0xffffff);
        slot.at<Text>("title").text = skill.name;
        slot.at<Text>("unlock").text = fmt::format("{}级解锁", skill.unlock);
        // The handler keeps references to the slot and the skill, so the card's skill list must
        // stay in place while the button can be pressed.
        bindClick(slot.require<Button>(), [this, &slot, &skill] {
            SkillDes->at<Text>("name").text = skill.name + ":\n" + skill.des;
            Rect& bubble = SkillDes->require<Rect>();
            bubble.moveTo({slot.localPosition().x + bubbleOffset, bubble.at.y});
            SkillDes->setActive(true);
        });
    }
}

// The picture is only a hint: the button always asks, and the server decides.
void CardDetail::showPrice(const ArmyInspector& card, int level) const {
    // Index 0 belongs to level 1, so the index equal to the level is the next level's entry: at
    // level 3, entry 3 holds the cost of level 4. Null means the top level, with a grey button and
    // no price.
    const StatsValues* next = card.hasLevel(level + 1) ? &card.StatsValuesLvL[level] : nullptr;
    const bool affordable = next && card.LoadStatsCount() >= next->exp && LocalStore_Saves::LoadCoins() >= next->coin;
    const GameObject& button = Buy_Button->object();
    button.require<Image>().setSprite(affordable ? "ExpText/UpButton" : "ExpText/UpButtonGray");
    button.at("GoldCoin").setActive(next);
    if (next) button.at<Text>("GoldCoin/Text").text = std::to_string(next->coin);
}

}  // namespace vexa
