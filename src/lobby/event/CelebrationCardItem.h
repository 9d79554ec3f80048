// One item of the event's exchange popup, with a plus and a minus that repeat while held. All cards of the popup draw
// on the screen's one count of unspent gold bars.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "net/protocol/Forward.h"

namespace vexa {

class HoldButton;
class Image;
class Text;

class CelebrationCardItem : public Component {
public:
    int ID = 0, qualityLevel = 0;
    /// What one exchange gives, and its price in gold bars.
    int exchangecount = 0, cost = 0;
    /// The exchanges that remain, and those chosen.
    std::int64_t limitcount = 0;
    int number = 0;
    bool hasMAX = false, isPress = false;

    Ref<Image> card_img, kuang;
    Ref<Text> NameText, num;
    Ref<HoldButton> add, sub;

    void onCreate() override;

    static std::int64_t remainingOf(const pb::ActivityRewardInfo& row);
    void offer(const pb::ActivityRewardInfo& row);
    int Getnum() const { return number; }
    /// What the chosen exchanges give.
    pb::Prop choice() const;

private:
    using Step = void (CelebrationCardItem::*)();

    void bind(HoldButton& control, Step step);
    Sequence repeatWhileHeld(Step step);
    void AddEvent();
    void SubEvent();
    bool canAdd() const;
    void showChoice() const;
};

}  // namespace vexa
