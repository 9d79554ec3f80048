// The lobby's chest slots and their detail panel. Both are drawn afresh from the server's queue.
#include <fmt/format.h>

#include <algorithm>

#include "battle/sound/Audio_Manager.h"
#include "data/records/PropIds.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/chests/BoxOpen_Gui.h"
#include "net/NetManager.h"
#include "setup/Level_Manager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/ADManger.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/GameName.h"

namespace vexa {

namespace {

using Chest = pb::PlayerTreasureInfo;

// A chest's status. It stays "unlocking" until it is opened.
constexpr int locked = 1, unlocking = 2;
// How the server is asked to open a chest. The first also starts the wait of a locked one.
constexpr int byTime = 1, byDiamonds = 3;

// Over the last slot the panel is mirrored and moved to the left, in canvas units.
constexpr int lastSlot = 4;
constexpr float lastSlotShift = 100;

/// Only one chest unlocks at a time.
bool isBusy() {
    // A chest whose wait is over keeps this status until it is opened, so it still holds up the
    // others.
    return std::ranges::count(uiHub().boxManager->getBoxInfoList(), unlocking, &Chest::Status) > 0;
}

/// Whole days are left out.
std::string countdownText(const Chest& chest) {
    // The time left comes in milliseconds. 7,384,000 become 7384 s and read "2小时3分"; below an hour
    // the seconds appear instead, so 184 s read "3分4秒".
    const std::int64_t seconds = BoxManager::getBoxOpenTime(chest.expectedTime) / 1000;
    const std::int64_t hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    return hours > 0 ? fmt::format("{}小时{}分", hours, minutes) : fmt::format("{}分{}秒", minutes, seconds % 60);
}

std::string durationText(int minutes) {
    // The division is done in float to keep half hours: 90 minutes read "1.5小时", 120 read "2小时"
    // and 45 read "45分钟".
    return minutes >= 60 ? fmt::format("{}小时", float(minutes) / 60) : fmt::format("{}分钟", minutes);
}

void showLabel(GameObject& slot, std::string label, std::string_view ground) {
    // CleanBoxs hides the label on each refresh, so it has to be switched on again before use.
    slot.at("BoxBtn").setActive(true);
    slot.at<Image>("BoxBtn").setSprite(ground);
    slot.at<Text>("BoxBtn/Text").text = std::move(label);
}

void showReady(GameObject& slot) {
    slot.at("GoldLight").setActive(true);
    // The slot may have been counting down until now, as when OnTimeSpanOver calls this, so its
    // clock is hidden.
    slot.at("Time").setActive(false);
    showLabel(slot, "打开宝箱", "ui/button_primary");
}

void confirmDiamonds(const Chest& chest) {
    const int cost = uiHub().boxManager->GetOpenBoxDiamond(chest);
    // The answer comes after this function has returned, so the location is captured by value. The
    // cost is only shown: the request carries the location and the way of opening, not the price.
    uiHub().message_Gui->OpenYesNoMessage(fmt::format("花费{}钻石打开宝箱", cost), [location = chest.Location] {
        uiHub().netManager->OpenPlayerTreasureReq(location, byDiamonds);
    });
}

// Asks up to two questions: yes plays the video, and no leads on to the diamond offer. The chest's
// location is left in ADManger before the video starts, because the call to Video carries only the
// kind of reward.
void offerVideo(const Chest& chest) {
    const auto watch = [location = chest.Location] {
        ADManger::box_location = location;
        uiHub().adManger->Video(RewardType::cut_box_time);
    };
    uiHub().message_Gui->OpenYesNoMessage("观看视频可以减半等待时间，小型宝箱更可直接开启哦", watch,
                                          [chest] { confirmDiamonds(chest); });
}

}  // namespace

void Main_Gui::bindChests() {
    RefeshBox();
    BoxLook->require<Button>().onClick.set([this] {
        uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::BoxLook_Gui);
        BoxLook->setActive(false);
    });
}

// The click handler of an empty slot. On yes it makes the same two calls as the lobby's
// multiplayer button.
void Main_Gui::GotoGetBox() {
    uiHub().message_Gui->OpenYesNoMessage("是否前往联机去获取宝箱", [] {
        uiHub().CheckCanPlayMultiplayer();
        uiHub().level_Manager->ResetArmyUsedValues();
        interfaceSounds().MenuClick();
    });
}

GameObject* Main_Gui::slotOf(const Chest& chest) const {
    // Locations count from 1. With four slots, 4 gives boxs[3], while 0 and 5 give null, which
    // RefeshBox skips.
    return chest.Location >= 1 && chest.Location <= std::ssize(boxs) ? boxs[chest.Location - 1].get() : nullptr;
}

void Main_Gui::RefeshBox() {
    // The slots are emptied first, so a chest that has left the queue also leaves the row.
    CleanBoxs();
    for (const Chest& chest : uiHub().boxManager->getBoxInfoList()) {
        GameObject* slot = slotOf(chest);
        if (!slot) continue;
        fillSlot(*slot, chest);
        // An open panel is redrawn with the chest's new state, or its button would keep acting on
        // the old one.
        if (isOnView(chest)) ReflashBoxLook(chest);
    }
    // Writes the time at once, so a refreshed slot does not show stale text until the next frame.
    CountOpenTime();
}

void Main_Gui::CleanBoxs() {
    // The chest being counted down may be gone from the new queue; fillSlot sets it again if it is
    // still waiting.
    ShowTimeInfo.reset();
    for (const Ref<GameObject>& slot : boxs) {
        slot->require<Button>().onClick.set(GotoGetBox);
        for (const char* part : {"GoldLight", "box_img", "Time", "BoxBtn", "Wait_txt"}) slot->at(part).setActive(false);
        slot->at("VoidText").setActive(true);
    }
}

void Main_Gui::fillSlot(GameObject& slot, const Chest& chest) {
    slot.at("VoidText").setActive(false);
    slot.at<Image>("box_img").setSprite(propIcon(chest.propId));
    slot.at("box_img").setActive(true);
    // The chest is captured by value, so the handler does not depend on the list. It replaces the
    // handler for empty slots that CleanBoxs has set.
    slot.require<Button>().onClick.set([this, chest] { OnBoxClick(chest); });
    log::debug("宝箱{}已经刷新.状态:{}", chest.Location, chest.Status);

    // The order of the cases matters. A locked chest shows the waiting text while another is
    // unlocking, and the unlock label otherwise. An unlocking one is ready once its time has come,
    // and until then it shows the clock.
    if (chest.Status == locked && isBusy()) {
        slot.at("Wait_txt").setActive(true);
    } else if (chest.Status == locked) {
        showLabel(slot, "点击解锁", "ui/button_secondary");
    } else if (chest.Status == unlocking && BoxManager::CanOpen(chest.expectedTime)) {
        showReady(slot);
    } else if (chest.Status == unlocking) {
        showLabel(slot, "立即开启", "ui/button_green");
        slot.at("Time").setActive(true);
        // One remembered chest is enough because one unlocks at a time; if there were several, the
        // last in the queue would be counted.
        ShowTimeInfo = chest;
    }
}

// The time left is read from the server's clock, not counted beside it, so the row and the panel cannot disagree.
void Main_Gui::CountOpenTime() {
    if (!ShowTimeInfo) return;
    // OnTimeSpanOver clears ShowTimeInfo, so the change to ready happens once and later frames
    // return at the check above.
    if (BoxManager::CanOpen(ShowTimeInfo->expectedTime)) return OnTimeSpanOver();
    const std::string left = countdownText(*ShowTimeInfo);
    // The slot needs no null check: ShowTimeInfo is set only in fillSlot, for a chest whose slot
    // was found.
    slotOf(*ShowTimeInfo)->at<Text>("Time/Text").text = left;
    if (isOnView(*ShowTimeInfo)) LookTime->at<Text>("Text").text = left;
}

void Main_Gui::OnTimeSpanOver() {
    showReady(*slotOf(*ShowTimeInfo));
    if (isOnView(*ShowTimeInfo)) offerOpen(*ShowTimeInfo);
    // Cleared last, since the two lines above still read it. The panel's handler holds its own
    // copy of the chest.
    ShowTimeInfo.reset();
}

void Main_Gui::OnBoxClick(const Chest& info) {
    BoxLook->setActive(true);
    ReflashBoxLook(info);
}

bool Main_Gui::isOnView(const Chest& chest) const {
    // nowinfo keeps its chest after the panel is closed, so the location alone would not tell
    // whether it is on view.
    return BoxLook->activeSelf() && nowinfo.Location == chest.Location;
}

// Redraws the whole panel for one chest and picks what its button does: start the wait, open for
// nothing, or open early. The locked status is tested before the time, so a chest whose wait has
// not begun is not offered for opening.
void Main_Gui::ReflashBoxLook(const Chest& pinfo) {
    nowinfo = pinfo;
    const ClientBoxInfo& cinfo = uiHub().boxManager->GetClientBoxInfo(pinfo.propId);
    pointLookAt(pinfo);
    BoxImg->setSprite(propIcon(pinfo.propId));
    BoxName->text = GameName::GetPropName(pinfo.propId);
    if (pinfo.Status == locked) {
        offerUnlock(pinfo);
    } else if (BoxManager::CanOpen(pinfo.expectedTime)) {
        offerOpen(pinfo);
    } else {
        offerOpenAtOnce(pinfo);
    }
    SetLookGrid(cinfo.Props);
}

void Main_Gui::pointLookAt(const Chest& chest) {
    const bool mirrored = chest.Location == lastSlot;
    BoxLook->at("bg/BgImg").setLocalEuler({0, mirrored ? 180 : 0, 0});
    // As an offset from the middle, where the row is anchored too, the place survives a change of the window's size.
    const float slotX = slotOf(chest)->position().x - object().position().x;
    Rect& bubble = BoxLook->at<Rect>("bg");
    // Positions are in screen units and the panel moves in canvas units. A slot 300 right of the
    // middle at scale 1.5 puts the panel at 200, or at 100 for the last slot. The height stays as
    // it was.
    bubble.moveTo({slotX / Canvas::scaleFactor() - (mirrored ? lastSlotShift : 0), bubble.at.y});
}

// While another chest is unlocking, the button and clock turn grey and the tip says why. The time
// shown is the full wait for this kind of chest, not a countdown.
void Main_Gui::offerUnlock(const Chest& chest) {
    const bool busy = isBusy();
    SetLookBtn(busy ? "ExpText/btngray" : "ExpText/btn", "开始解锁", busy ? "ExpText/clockgray" : "ExpText/clock",
               durationText(uiHub().boxManager->GetClientBoxInfo(chest.propId).unlockTime));
    tip->text = busy ? "另一宝箱正在解锁" : "";
    LookTime->setActive(false);
    LookButton->onClick.set([this, chest] {
        BoxLook->setActive(false);
        uiHub().netManager->OpenPlayerTreasureReq(chest.Location, byTime);
    });
}

void Main_Gui::offerOpen(const Chest& chest) {
    SetLookBtn("ExpText/btngold", "立即开启", "ExpText/dm", "0");
    tip->text = "解锁完成";
    LookTime->setActive(false);
    LookButton->onClick.set([this, chest] {
        BoxLook->setActive(false);
        // The opening screen is told which chest is meant before the request goes out.
        uiHub().boxopen_Gui->GetBox(chest);
        uiHub().netManager->OpenPlayerTreasureReq(chest.Location, byTime);
        // The glow is put out at once, without waiting for the queue to be refreshed.
        slotOf(chest)->at("GoldLight").setActive(false);
    });
}

// Offers to end the wait early. The button leads to the video question if reduceCount is at least
// 1 and a video can be offered, otherwise straight to the diamonds. reduceCount must hold a value,
// because it is read without a test.
void Main_Gui::offerOpenAtOnce(const Chest& chest) {
    SetLookBtn("ExpText/btngold", "立即开启", "ExpText/dm",
               std::to_string(uiHub().boxManager->GetOpenBoxDiamond(chest)));
    tip->text = "解锁倒计时";
    LookTime->setActive(true);
    // Sets the first text itself; from then on CountOpenTime keeps it up to date while the panel
    // is open.
    LookTime->at<Text>("Text").text = countdownText(chest);
    LookButton->onClick.set([this, chest] {
        BoxLook->setActive(false);
        uiHub().boxopen_Gui->GetBox(chest);
        *chest.reduceCount >= 1 && uiHub().adManger->canOfferVideo() ? offerVideo(chest) : confirmDiamonds(chest);
    });
}

void Main_Gui::SetLookBtn(std::string_view btnpath, std::string name, std::string_view clockpath, std::string xiaohao) {
    const GameObject& button = LookButton->object();
    button.at<Image>("Ground").setSprite(btnpath);
    button.at<Text>("Ground/Name").text = std::move(name);
    button.at<Image>("Ground/Clock").setSprite(clockpath);
    // Holds either the length of the wait or the price in diamonds; the picture beside it tells
    // which.
    button.at<Text>("Ground/XiaoHao").text = std::move(xiaohao);
}

void Main_Gui::SetLookGrid(const std::vector<PropShowInfo>& pp) {
    const GameObject &big = Grid1->at("BigItem"), &oneOfTwo = Grid2->at("BigItem"), &small = Grid3->at("SmallItem");
    // The rows are cleared before the early return below, so that nothing of the last chest
    // remains however few contents there are.
    for (const GameObject* item : {&big, &oneOfTwo, &small}) clearRows(*item);
    Grid1->setActive(pp.size() > 2);
    Grid2->setActive(pp.size() == 2);
    Grid3->setActive(pp.size() > 2);
    // Fewer than two contents show no grid. Returning here also keeps size() - 1 below from
    // wrapping round for an empty list.
    if (pp.size() < 2) return;

    // The common contents come first and are drawn small, but one at least is big.
    const std::size_t smallOnes = std::min<std::size_t>(3, pp.size() - 1);
    for (std::size_t i = 0; i < pp.size(); ++i) {
        const GameObject& item = pp.size() == 2 ? oneOfTwo : i < smallOnes ? small : big;
        SetGridbyPropg(addRow(item, std::to_string(pp[i].id)), pp[i]);
    }
}

void Main_Gui::SetGridbyPropg(GameObject& item, const PropShowInfo& prop) {
    constexpr const char* qualityNames[qualityCount] = {"普通", "精锐", "珍稀", "史诗"};
    // Only the last quality is given by chance: it shows pro and the percent sign, where the other
    // qualities show num.
    const bool byChance = prop.id == firstRandomCardId + qualityCount - 1;
    Text& count = item.at<Text>("ImageNum/2000");
    // Contents that are neither coins nor random cards keep the text that the row came with.
    if (prop.id == int(Currency::Coin)) count.text = std::to_string(prop.num);
    if (isRandomCardId(prop.id)) {
        count.text = fmt::format("{}  {}", qualityNames[prop.id - firstRandomCardId], byChance ? prop.pro : prop.num);
    }
    item.at("ImageNum/Percent").setActive(byChance);
    item.at<Image>("Image").setSprite(propIcon(prop.id));
    item.at<Image>("ImageUp").setSprite(qualityFrame(uiHub().level_Manager->getPropLevel(prop.id) + 1));
}

}  // namespace vexa
