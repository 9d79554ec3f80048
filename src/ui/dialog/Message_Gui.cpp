/*
 * Fills and shows one shared dialog. The opening methods pass through `open`, which resets the
 * rows and buttons, sets the text and shows the panel; they then store their action in a slot. A
 * click closes the dialog and runs whatever its slot holds at that moment. Long reward lists use
 * the OK slot to chain one page to the next.
 */
#include "ui/dialog/Message_Gui.h"

#include "battle/sound/Audio_Manager.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/protocol/Prop.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/loading/Loading_Gui.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {
namespace {
constexpr std::size_t rewardsPerRow = 3;
constexpr std::size_t rewardsPerPage = 2 * rewardsPerRow;
constexpr std::string_view titlePath = "Frame/Title/Text";
}  // namespace

VEXA_COMPONENT(MessageRewardItem, RewardImg, AroundImg, RewardText);
VEXA_COMPONENT(Message_Gui, ok_Btn, yes_Btn, no_Btn, Message_Txt, UpBox, MidBox, BottomBox);

// The buttons are bound once, to the slots and not to the actions in them, so later openings need
// only assign a slot.
void Message_Gui::onStart() {
    bind(*ok_Btn, OkCallBack);
    bind(*yes_Btn, YesCallBack);
    bind(*no_Btn, NoCallBack);
}

void Message_Gui::bind(Button& button, Action& slot) {
    button.onClick.add([&slot] {
        // Closing comes before the action; the other way round, a dialog opened by the action
        // would be closed at once.
        uiHub().CloseMessage();
        interfaceSounds().MenuClick();
        // A copy, because the action may open the dialog again and so replace itself.
        if (const Action action = slot) action();
    });
}

void Message_Gui::init() {
    for (GameObject* row : {&*UpBox, &*MidBox, &*BottomBox}) row->setActive(false);
    // The question without a "no" action never sets this slot, so an old action would otherwise
    // run. The openings that use the other two slots overwrite them.
    NoCallBack = {};
}

void Message_Gui::IsOKPanle(bool isOk) {
    ok_Btn->object().setActive(isOk);
    yes_Btn->object().setActive(!isOk);
    no_Btn->object().setActive(!isOk);
}

void Message_Gui::open(std::string text, bool isOk) {
    init();
    IsOKPanle(isOk);
    object().at<Text>(titlePath).text = "提示";
    Message_Txt->object().setActive(!text.empty());
    Message_Txt->text = std::move(text);
    Show();
    uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::Message_Gui);
}

void Message_Gui::OpenOKMessage(std::string text, Action ok) {
    if (text.empty()) return;
    open(std::move(text), true);
    OkCallBack = std::move(ok);
}

void Message_Gui::OpenYesNoMessage(std::string text, Action yes) {
    if (text.empty()) return;
    open(std::move(text), false);
    YesCallBack = std::move(yes);
}

void Message_Gui::OpenYesNoMessage(std::string text, Action yes, Action no) {
    if (text.empty()) return;
    // The overlay stays up when the text is empty, because that case has already returned.
    uiHub().loading_Gui->PopClose();
    OpenYesNoMessage(std::move(text), std::move(yes));
    // Must follow the call above, whose `init` empties this slot.
    NoCallBack = std::move(no);
}

void Message_Gui::OpenWaitMessage(std::string text, Action ok) {
    open(std::move(text), true);
    ok_Btn->object().setActive(false);
    OkCallBack = std::move(ok);
}

void Message_Gui::OpenRewardMessage(const std::vector<pb::Prop>& props, Action ok) {
    if (props.empty()) return;
    const std::size_t count = std::min(props.size(), rewardsPerPage);
    open("", true);
    // `open` writes the ordinary title, so this one has to be set after it.
    object().at<Text>(titlePath).text = "获得奖励";
    for (GameObject* row : {&*UpBox, &*MidBox, &*BottomBox}) clearRows(row->child(0));
    for (std::size_t i = 0; i < count; ++i) {
        // Up to three rewards go in the middle row. With five, the first three go in the bottom
        // row and the other two in the upper one.
        addReward(count <= rewardsPerRow ? *MidBox : i < rewardsPerRow ? *BottomBox : *UpBox, props[i]);
    }

    if (count == props.size()) {
        OkCallBack = std::move(ok);
    } else {
        // The rest is copied, since the caller's list may be gone by the click. Fourteen rewards
        // make pages of 6, 6 and 2, and only the last page stores the caller's `ok`.
        OkCallBack = [this, ok, rest = std::vector(props.begin() + rewardsPerPage, props.end())] {
            OpenRewardMessage(rest, ok);
        };
    }
}

void Message_Gui::addReward(GameObject& row, const pb::Prop& prop) {
    row.setActive(true);
    const auto& item = addRow(row.child(0), std::to_string(prop.Id)).require<MessageRewardItem>();
    showProp(*item.RewardImg, *item.AroundImg, prop);
    item.RewardText->text = GameName::GetPropName(prop.Id);
    if (const int count = prop.Num; count != 0) item.RewardText->text += " " + std::to_string(count);
}

}  // namespace vexa
