/*
 * Lets the player choose how many times to exchange one item, within its limit and the gold bars
 * still unspent. Holding a button runs repeatWhileHeld, which calls AddEvent or SubEvent until
 * isPress falls. Each step moves gold through the screen's spend(), so a choice on one card
 * narrows what the others can still afford.
 */
#include "lobby/event/CelebrationCardItem.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/event/Celebration_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"
#include "ui/widgets/HoldButton.h"

namespace vexa {
namespace {

constexpr float repeatDelay = 0.7f;
constexpr float repeatInterval = 0.1f;

Celebration_Gui& screen() {
    return *uiHub().celebration_Gui;
}

}  // namespace

VEXA_COMPONENT(CelebrationCardItem, card_img, kuang, NameText, num, add, sub);

void CelebrationCardItem::onCreate() {
    bind(*add, &CelebrationCardItem::AddEvent);
    bind(*sub, &CelebrationCardItem::SubEvent);
}

std::int64_t CelebrationCardItem::remainingOf(const pb::ActivityRewardInfo& row) {
    // Widened first, so that the subtraction cannot overflow. The result is negative if more was
    // exchanged than the limit.
    return std::int64_t(row.exchangeMaxCount) - row.exchangedCount;
}

// The chosen number is not reset here, because the popup makes a new card for each offer.
void CelebrationCardItem::offer(const pb::ActivityRewardInfo& row) {
    ID = row.exchangePropId;
    qualityLevel = row.exchangePropLevel;
    exchangecount = row.exchangeCount;
    cost = row.costCount;
    limitcount = remainingOf(row);

    card_img->setSprite(propIcon(ID));
    // Levels 0 and 1 share the first frame; level 3 gives typeA2.
    kuang->setSprite(fmt::format("ExpText/typeA{}", std::max(qualityLevel, 1) - 1));
    object().at<Image>("Ground").setSprite(qualityFrame(qualityLevel));
    object().at<Text>("Price/Text").text = std::to_string(cost);
    NameText->text = fmt::format("{}X{}", GameName::GetPropName(ID), exchangecount);
    showChoice();
}

pb::Prop CelebrationCardItem::choice() const {
    // Three exchanges of 5 give 15. The product is taken in 64 bits and then held within int.
    const auto amount = int(std::clamp<std::int64_t>(std::int64_t(exchangecount) * number, 0, INT_MAX));
    return {.Id = ID, .Num = amount, .qualityLevel = qualityLevel};
}

void CelebrationCardItem::bind(HoldButton& control, Step step) {
    control.onPress.add([this, step] {
        // Set before the sequence starts, since its first step may already clear it.
        isPress = true;
        restart("Press", repeatWhileHeld(step));
    });
    control.onRelease.add([this] { isPress = false; });
}

Sequence CelebrationCardItem::repeatWhileHeld(Step step) {
    (this->*step)();
    co_await seconds(repeatDelay);
    // A release during the first delay ends the loop before it begins, so a short press makes
    // exactly one step.
    while (isPress) {
        (this->*step)();
        co_await seconds(repeatInterval);
    }
}

void CelebrationCardItem::AddEvent() {
    if (canAdd()) {
        screen().spend(cost);
        hasMAX = ++number == limitcount;
    }
    // Ends the hold, as showChoice is about to hide the plus.
    if (!canAdd()) isPress = false;
    // The gold is shared, so running short takes the plus from all cards.
    if (screen().goldnum < cost) screen().SetAllAdd(false);
    showChoice();
}

void CelebrationCardItem::SubEvent() {
    if (number > 0) {
        // A negative amount gives the gold back.
        screen().spend(-std::int64_t(cost));
        --number;
        hasMAX = false;
    }
    if (number == 0) isPress = false;
    if (screen().goldnum >= cost) screen().SetAllAdd(true);
    showChoice();
}

bool CelebrationCardItem::canAdd() const {
    return number < limitcount && screen().goldnum >= cost;
}

void CelebrationCardItem::showChoice() const {
    add->object().setActive(canAdd());
    sub->object().setActive(number > 0);
    object().at("Chosen").setActive(number > 0);
    num->text = fmt::format("{}/{}", number, limitcount);
}

}  // namespace vexa
