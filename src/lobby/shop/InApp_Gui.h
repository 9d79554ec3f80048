// The shop: seven tabs built from the catalogue of InAppManager, afresh on every show and every catalogue reply.
// InApp_Gui.cpp holds the screen and its popups, InApp_Gui_Shelves.cpp the rows of each tab.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/records/LobbyRecords.h"
#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class Text;
class Toggle;

enum class ShopTab { None = 0, Diamonds = 1, Coins = 2, Milestones = 6, Celebration = 7 };

class InApp_Gui : public BaseManager {
public:
    Ref<Toggle> DiamondToggle, CoinToogle, BoxToogle, DayToogle, BaseToogle, MilestoneToogle, CelebrationToogle;
    Ref<GameObject> DiamondPanel, CoinPanel, BoxPanel, DayPanel, BasePanel, MilestonePanel, CelebrationPanle;
    /// Blocks the shop while a purchase is under way.
    Ref<GameObject> MessagePanel;
    /// Sells a day card for diamonds or coins.
    Ref<GameObject> PricePanel;
    /// Row templates. They lie outside the panels, which every rebuild empties.
    Ref<GameObject> CurrencyItems, BoxItems, BaseItems, MilestoneItems, CelebrationItem_1, CelebrationItem_2;
    /// The day cards' slots, which are reused.
    std::vector<Ref<GameObject>> DayItems;
    Ref<Button> back_Btn, AD_btn;
    Ref<Text> consumables_Txt, gold_Txt;
    /// The chest preview and its entries: rare cards, epic cards, coins, common cards, elite cards and the bonus chest.
    Ref<GameObject> LookBoxPanel, purpleCard, goldCard, gold, WhiteCard, BlueCard, Box;

    std::vector<DiamondShowInfo> DiamondShowInfos;
    /// The tab that the next rebuild selects.
    ShopTab CurrcyTab = ShopTab::None;

    void onStart() override;
    void Show() override;
    void Close() override;

    /// Called by the table loader, before this component's creation step.
    void InitDiamondShowJson(std::string_view json);
    void refresh();
    /// The two balances.
    void RefeshUI();

private:
    void clearAllChild();
    void selectTab();
    void leave();
    void lateShow();
    void showPricePanel(const pb::MallInfo& info);
    void previewChest(const pb::MallInfo& tenPack);
    void showLookPanel(const ClientBoxInfo& chest, const pb::MallInfo& tenPack);
    void closeLookPanel();
    Sequence timeRefash();

    void buildDiamondPacks(const std::vector<pb::MallInfo>& packs);
    void buildCoinPacks(const std::vector<pb::MallInfo>& packs);
    void buildChests(const std::vector<pb::MallInfo>& singles, const std::vector<pb::MallInfo>& tenPacks);
    void buildGiftPacks(const std::vector<pb::MallInfo>& packs);
    void buildCelebrationPacks(const std::vector<pb::MallInfo>& packs);
    void buildMilestones(const std::vector<pb::MallInfo>& offers);
    void buildDayCards(const std::vector<pb::MallInfo>& cards);
    void fillDayCard(GameObject& face, const pb::MallInfo& card);
    static void showTimeLeft(GameObject& row, std::int64_t end);

    /// The last milestone row built, the only one whose countdown ticks, and the end of its offer.
    Ref<GameObject> cloneObj;
    std::int64_t time = 0;
};

}  // namespace vexa
