/*
 * Draws the shop from the catalogue's lists and runs the popups over it. Each rebuild empties the
 * panels, lets the shelf builders add their rows and then settles which tab is on. A day card
 * leads from its row to the price popup and from there to a request to the server, while a chest's
 * picture opens a preview of its contents. The choice of tab outlives a single call: another
 * screen can ask for one before the rebuild, and leaving schedules a return to the diamond tab.
 */
#include "lobby/shop/InApp_Gui.h"

#include "battle/sound/Audio_Manager.h"
#include "data/records/JsonReader.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/shop/InAppManager.h"
#include "lobby/shop/Pay_Gui.h"
#include "lobby/shop/TimeLeft.h"
#include "net/NetManager.h"
#include "ui/host/ADManger.h"
#include "ui/host/AndroidTools.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

// These codes are sent with a day card's purchase and are not positions: the card lists its
// diamond price first, as `Costs[0]`, yet diamonds are code 2.
constexpr int payWithCoins = 1, payWithDiamonds = 2;

/// The order of a chest's contents in its table.
enum Content { coins, commonCards, eliteCards, rareCards, epicCards, contentCount };

// The caller words the caption, since coins show a bare number, cards a label with a count, and
// epic cards sometimes a chance.
void showContent(GameObject& entry, const PropShowInfo& content, std::string caption) {
    entry.at<Image>("Image").setSprite(propIcon(content.id));
    entry.at<Text>("ImageNum/2000").text = std::move(caption);
}

}  // namespace

VEXA_COMPONENT(InApp_Gui, DiamondToggle, CoinToogle, BoxToogle, DayToogle, BaseToogle, MilestoneToogle,
               CelebrationToogle, DiamondPanel, CoinPanel, BoxPanel, DayPanel, BasePanel, MilestonePanel,
               CelebrationPanle, MessagePanel, PricePanel, CurrencyItems, BoxItems, BaseItems, MilestoneItems,
               CelebrationItem_1, CelebrationItem_2, DayItems, back_Btn, AD_btn, consumables_Txt, gold_Txt,
               LookBoxPanel, purpleCard, goldCard, gold, WhiteCard, BlueCard, Box);

// Replaces the whole table. Its entries are matched to the diamond packs by position.
void InApp_Gui::InitDiamondShowJson(std::string_view json) {
    DiamondShowInfos = fromJson<std::vector<DiamondShowInfo>>(json);
}

void InApp_Gui::onStart() {
    const std::pair<Toggle*, GameObject*> tabs[] = {
        {DiamondToggle, DiamondPanel}, {CoinToogle, CoinPanel},           {BoxToogle, BoxPanel},
        {DayToogle, DayPanel},         {MilestoneToogle, MilestonePanel}, {CelebrationToogle, CelebrationPanle},
        {BaseToogle, BasePanel}};
    // Panels follow their toggles, so code that wants another page turns on a toggle and leaves
    // the panels alone. The pointer is captured by value because the array of pairs ends with this
    // method.
    for (const auto& [toggle, panel] : tabs) toggle->onValueChanged.add([panel](bool on) { panel->setActive(on); });

    bindBack(*back_Btn, [this] { leave(); });
    AD_btn->onClick.add([] { uiHub().adManger->Video(RewardType::refresh_daily); });
    // A popup closes by its background and by its close button.
    for (Button* button : {&PricePanel->require<Button>(), &PricePanel->at<Button>("bg/Close")}) {
        button->onClick.add([this] { PricePanel->setActive(false); });
    }
    for (Button* button : {&LookBoxPanel->require<Button>(), &LookBoxPanel->at<Button>("bg/Close")}) {
        bindBack(*button, [this] { closeLookPanel(); });
    }
}

// The rows are drawn at once from the catalogue already held, without waiting for the reply to the
// request.
void InApp_Gui::Show() {
    BaseManager::Show();
    uiHub().netManager->getPlayerAdvertisementInfoReq();
    refresh();
}

void InApp_Gui::Close() {
    BaseManager::Close();
    // The next rebuild starts the countdown again if it has a milestone row to tick.
    stop("timeRefash");
    // The back key leaves the shop whatever is open over it.
    PricePanel->setActive(false);
    closeLookPanel();
    uiHub().pay_Gui->Close();
}

void InApp_Gui::leave() {
    uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
    uiHub().OpenPanel(*this, *uiHub().main_Gui);
    // The return to the diamond tab is delayed, so the shop may be open again before it runs;
    // `selectTab` cancels it when a certain tab was asked for.
    invoke("lateShow", 1, [this] { lateShow(); });
}

void InApp_Gui::lateShow() {
    DiamondToggle->setOn(true);
}

// Both numbers come from the local store, so a new balance must be saved there first. `refresh`
// does not call this: rows and balances are redrawn separately.
void InApp_Gui::RefeshUI() {
    gold_Txt->text = std::to_string(LocalStore_Saves::LoadCoins());
    consumables_Txt->text = std::to_string(LocalStore_Saves::LoadConsumables());
}

void InApp_Gui::refresh() {
    const InAppManager& catalogue = *uiHub().iapManager;
    // The builders append to what the panels hold, so without this step a second rebuild would
    // list the items twice.
    clearAllChild();
    buildDiamondPacks(catalogue.DiamondInfos);
    buildCoinPacks(catalogue.GoldInfos);
    buildChests(catalogue.BoxInfos, catalogue.Box10Infos);
    buildGiftPacks(catalogue.BaseInfos);
    buildCelebrationPacks(catalogue.CelebrationInfos);
    buildMilestones(catalogue.MilestoneInfos);
    buildDayCards(catalogue.DayInfos);
    // Must follow the builders, which show or hide four of the tabs by whether their lists have
    // items.
    selectTab();
}

void InApp_Gui::clearAllChild() {
    // The countdown writes to a milestone row that is about to be destroyed, so it has to stop
    // first.
    stop("timeRefash");
    // These panels hold their rows directly, while the next three keep them inside a scroll view,
    // whose frame must survive. The day panel is left out because its slots are reused.
    for (GameObject* panel : {&*DiamondPanel, &*CoinPanel, &*BoxPanel}) panel->destroyChildren();
    for (GameObject* list : {&*BasePanel, &*MilestonePanel, &*CelebrationPanle}) {
        list->at("Viewport/Content").destroyChildren();
    }
}

void InApp_Gui::selectTab() {
    if (CurrcyTab != ShopTab::None) cancelInvoke("lateShow");  // The last visit must not undo this one's choice.
    // Reading the request also clears it, so a later rebuild keeps the tab that the player has
    // moved to since.
    switch (std::exchange(CurrcyTab, ShopTab::None)) {
        case ShopTab::None: break;
        case ShopTab::Diamonds: DiamondToggle->setOn(true); break;
        case ShopTab::Coins: CoinToogle->setOn(true); break;
        case ShopTab::Milestones: MilestoneToogle->setOn(true); break;
        case ShopTab::Celebration: CelebrationToogle->setOn(true); break;
    }
    // A tab goes with its last item, and would leave a blank page behind.
    for (const Toggle* tab : {&*DayToogle, &*BaseToogle, &*MilestoneToogle, &*CelebrationToogle}) {
        // If the player is on the milestone page and the new list is empty, the toggle is still on
        // but its object is hidden, and the diamond tab takes over. The same happens when a tab
        // without items was asked for.
        if (tab->isOn() && !tab->object().activeSelf()) DiamondToggle->setOn(true);
    }
}

// Never ends by itself: `Close` and `clearAllChild` stop it by name. It can wait before its first
// write because `buildMilestones` has already drawn the time.
Sequence InApp_Gui::timeRefash() {
    while (true) {
        co_await seconds(1);
        showTimeLeft(*cloneObj, time);
    }
}

// The rest is worked out from the clock on each call, so a late tick does not make it drift.
// Numbers are not padded: one hour, five minutes and nine seconds read "1:5:9".
void InApp_Gui::showTimeLeft(GameObject& row, std::int64_t end) {
    const TimeLeft left = TimeLeft::until(end);
    row.at<Text>("TimeImage/Time_Txt").text = fmt::format("{}:{}:{}", left.hours, left.minutes, left.seconds);
}

// Needs a card with one good and two prices, diamonds first and coins second; `buildDayCards`
// checks this before it binds the click that leads here.
void InApp_Gui::showPricePanel(const pb::MallInfo& info) {
    PricePanel->setActive(true);
    GameObject& frame = PricePanel->at("bg");
    showProp(frame.at<Image>("purpleCard/Image"), frame.at<Image>("purpleCard/ImageUp"), info.Goods[0]);
    frame.at<Text>("purpleCard/ImageNum/name").text = info.Name;
    frame.at<Text>("purpleCard/Count_Txt").text = fmt::format("X{}", *info.Goods[0].Num);
    frame.at<Text>("DiammodShow/num").text = std::to_string(info.Costs[0].Num);
    frame.at<Text>("GoldShow/num").text = std::to_string(info.Costs[1].Num);
    for (const auto& [path, costType] : {std::pair("DiammodButton", payWithDiamonds), {"GoldButton", payWithCoins}}) {
        // The click keeps only the id and the payment code, so it does not depend on `info` after
        // this call.
        bindClick(frame.at<Button>(path),
                  [mallId = info.mallId, type = costType] { uiHub().netManager->buyShopCardReq(mallId, type); });
    }
}

void InApp_Gui::previewChest(const pb::MallInfo& tenPack) {
    // A ten-pack with an odd id opens no preview and makes no click sound.
    if (tenPack.mallId % 2 != 0) return;
    for (const ClientBoxInfo& chest : uiHub().boxManager->boxsInfos) {
        // The chest is found through the ten-pack's first good. Without a match only the click is
        // heard.
        if (chest.id == tenPack.Goods[0].Id) showLookPanel(chest, tenPack);
    }
    interfaceSounds().MenuClick();
}

void InApp_Gui::showLookPanel(const ClientBoxInfo& chest, const pb::MallInfo& tenPack) {
    const std::vector<PropShowInfo>& contents = chest.Props;
    // The contents are read by position, so a chest with fewer than five would be read past its
    // end. The preview then stays closed.
    if (contents.size() < contentCount) return log::error("Chest {} lists too few contents to preview", chest.id);
    showContent(*gold, contents[coins], std::to_string(contents[coins].num));
    showContent(*WhiteCard, contents[commonCards], fmt::format("普通 {}", contents[commonCards].num));
    showContent(*BlueCard, contents[eliteCards], fmt::format("精锐 {}", contents[eliteCards].num));
    showContent(*purpleCard, contents[rareCards], fmt::format("珍稀 {}张", contents[rareCards].num));
    // A chance of 0 is captioned as one card rather than as a percentage, while 30 reads "史诗 30%".
    const int epicChance = contents[epicCards].pro;
    showContent(*goldCard, contents[epicCards], epicChance == 0 ? "史诗  1张" : fmt::format("史诗 {}%", epicChance));
    // On "uc" the epic entry is hidden when its caption would be a percentage. It is set on each
    // preview, so one chest's choice does not carry over to the next.
    goldCard->setActive(epicChance == 0 || AndroidTools::channel != "uc");

    // The second good is the bonus. A ten-pack without one still gets its preview, with the bonus
    // entry hidden.
    const bool hasBonus = tenPack.Goods.size() > 1;
    Box->setActive(hasBonus);
    if (hasBonus) {
        Box->at<Image>("Image").setSprite(propIcon(tenPack.Goods[1].Id));
        Box->at<Text>("tip").text = tenPack.Desc;
    } else {
        log::error("Ten-pack {} has no bonus to preview", tenPack.mallId);
    }
    LookBoxPanel->setActive(true);
}

void InApp_Gui::closeLookPanel() {
    LookBoxPanel->setActive(false);
}

}  // namespace vexa
