// The shop under catalogues and replies that the stand-in server never sends, and what reaches the host.
#include <ctime>
#include <limits>

#include "battle/result/GameOver_Gui.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/boss/Shop_Manager.h"
#include "lobby/chests/BoxManager.h"
#include "lobby/shop/Pay_Gui.h"
#include "lobby/shop/ShopTest.h"
#include "lobby/shop/TimeLeft.h"
#include "net/NetManager.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "setup/Level_Manager.h"
#include "support/Spans.h"
#include "ui/host/ADManger.h"
#include "ui/host/AndroidTools.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how the client's shop, payments, chests and video offers react to server messages built
// by hand. receive() encodes a message and passes it to NetManager as if it had arrived, item()
// builds catalogue entries, complete or lacking, and RecordingHost takes over Host::bound to note
// payment requests. The Commerce tests first bring the player into the game or its shop, then set
// shared state such as the channel, send messages or tap, and read panels, texts and balances.
constexpr int coin = int(Currency::Coin), diamond = int(Currency::Diamond), money = int(Currency::Rmb);
constexpr int eliteChest = int(Treasure::Elite);

NetManager& net() {
    return *uiHub().netManager;
}

// Goes through the real codec but not the link. Callers read the panels with no wait in between,
// which relies on Unpacket() handling the message before it returns.
template <class Message>
void receive(Message message) {
    net().Unpacket(pb::encode(pb::makeNotification(std::move(message))));
}

/// An item with that many prices and goods.
pb::MallInfo item(int mallId, int typeId, std::size_t costs, std::size_t goods, std::string name = "") {
    // The round brackets pick the constructor that repeats a value, so a count of 0 gives an empty
    // list. The price of 699 is in hundredths: a diamond pack made here reads 6元, the rest being
    // cut off.
    return {.mallId = mallId,
            .typeId = typeId,
            .Name = std::move(name),
            .Costs = std::vector(costs, pb::Prop{money, 699}),
            .Goods = std::vector(goods, pb::Prop{coin, 1})};
}

std::vector<std::string> rowsOf(const GameObject& parent) {
    std::vector<std::string> names;
    for (const GameObject* row : parent.children()) names.push_back(row->name);
    return names;
}

/// Takes the desktop host's place while it lives, and notes the payments that it is asked for.
class RecordingHost final : public Host {
public:
    ~RecordingHost() override { bound = replaced_; }

    std::vector<std::string> payments;

    void PayByWay(const Order& order) override {
        payments.push_back(fmt::format("{} {} {} {} {} {}", order.type, order.name, order.desc, order.cost,
                                       order.tradeno, order.signkey));
    }
    void PayByWay(const std::string& nonce, const std::string& prepayId) override {
        payments.push_back(nonce + " " + prepayId);
    }
    std::string getChannelId() override { return AndroidTools::channel; }
    bool getHadQuit() override { return false; }
    std::string getVersionname() override { return {}; }
    void QuitApp() override {}
    void Login(int) override {}
    void AutomaticLogin() override {}
    void LogOut() override {}
    void CreateRole(const std::string&, const std::string&) override {}
    void UploadRole(const std::string&, const std::string&) override {}
    void InstallApk(const std::string&) override {}
    void LoadAd() override {}
    void Video() override {}

private:
    // Installs this host as it is constructed and keeps the previous one for the destructor. Two
    // that overlap must end in reverse order, or bound would be left pointing at a destroyed host.
    Host* replaced_ = std::exchange(bound, this);
};

using Commerce = ShopTest;

TEST(TimeLeft, DropsWholeDaysAndStopsAtZero) {
    constexpr std::int64_t now = Player::startTime;
    // The full day goes, leaving 2 of the 26 hours, and the 999 ms are cut off, not rounded up.
    EXPECT_EQ(TimeLeft::between(now, now + 26 * hour + 3 * minute + 4 * second + 999), (TimeLeft{2, 3, 4}));
    EXPECT_EQ(TimeLeft::between(now, now - hour - second), TimeLeft{});
    // The distance from now to the smallest value does not fit in 64 bits; a bare subtraction
    // could wrap round to a long time left.
    EXPECT_EQ(TimeLeft::between(now, std::numeric_limits<std::int64_t>::min()), TimeLeft{});
}

TEST_F(Commerce, PairsChestsByIdAndKeepsTheMonthCard) {
    enterShop();
    // By id the chests run 5, 6, 7, 8, 9. The single 5 pairs with 6 and 7 with 8, each pair giving
    // one panel under its lower id; 9 has no partner and gets no row, nor does type 99. 甲100 has
    // no star to split at, yet still becomes the tenfold partner.
    receive(pb::GetShopItemInfoResp{{item(8, 3, 1, 1, "乙*10"), item(7, 3, 1, 1, "乙*1"), item(6, 3, 1, 1, "甲100"),
                                     item(5, 3, 1, 1, "甲*1"), item(9, 3, 1, 1, "没有十连*1"), item(4, 99, 1, 1)}});
    EXPECT_THAT(rowsOf(*shop().BoxPanel), ElementsAre("Panel 5", "Panel 7"));
    EXPECT_EQ(textAt("BoxPanel/Panel 7/TitleBg/Title_Txt"), "乙");
    EXPECT_EQ(catalogue().Box10Infos.at(0).mallId, 6);
    EXPECT_EQ(catalogue().MonthCardInfo.mallId, 17);
    EXPECT_THAT(player->texts("InApp_Gui/Body/Tabs"), ::testing::Not(::testing::Contains("礼包")));
    for (const auto& tab : {shop().DayToogle, shop().MilestoneToogle, shop().CelebrationToogle}) {
        EXPECT_FALSE(player->shown(tab));
    }
}

TEST_F(Commerce, LeavesOutWhatIsIncomplete) {
    enterShop("yyb");
    pb::GetShopItemInfoResp reply;
    for (const int typeId : {1, 2, 3, 11, 13, 14, 20}) {
        reply.mallInfoes.push_back(item(typeId * 100, typeId, 0, 2));
        reply.mallInfoes.push_back(item(typeId * 100 + 1, typeId, 2, 0));
    }
    // Near misses in the counts of prices and goods. Only the last gets a row: item 4 with a
    // single good, which leaves its second picture hidden.
    for (const pb::MallInfo& odd : {item(1, 11, 1, 2), item(2, 11, 2, 1), item(3, 20, 2, 4), item(4, 13, 1, 1)}) {
        reply.mallInfoes.push_back(odd);
    }
    // More diamond packs than badges, and more day cards than slots.
    reply.mallInfoes.insert(reply.mallInfoes.end(), 9, item(11, 2, 1, 1));
    reply.mallInfoes.insert(reply.mallInfoes.end(), 9, item(1001, 14, 2, 1));
    receive(reply);

    EXPECT_EQ(shop().DiamondPanel->childCount(), 9);
    EXPECT_EQ(textAt("DiamondPanel/Panel 11/Price_Txt"), "6元");
    for (const char* empty :
         {"CoinPanel", "BoxPanel", "BasePanel/Viewport/Content", "CelebrationPanle/Viewport/Content"}) {
        EXPECT_THAT(rowsOf(at(empty)), IsEmpty()) << empty;
    }
    EXPECT_THAT(rowsOf(at("MilestonePanel/Viewport/Content")), ElementsAre("Panel 4"));
    EXPECT_FALSE(at("Panel 4/ImageBg2").activeSelf());
    EXPECT_FALSE(at("Slots/1/UnlockPanel").activeSelf());
    EXPECT_EQ(textAt("Slots/6/UnlockPanel/Count_Txt"), "") << "a single copy shows no count";

    // A shorter reply has to take back what a longer one filled: with one card left, slot 6 is
    // locked.
    receive(pb::GetShopItemInfoResp{{item(1001, 14, 2, 1)}});
    EXPECT_FALSE(at("Slots/6/UnlockPanel").activeSelf());
    EXPECT_TRUE(at("Slots/6/LockPanel").activeSelf());
}

TEST_F(Commerce, TheCountdownTicksUntilTheShopCloses) {
    enterShop();
    pb::MallInfo offer = item(51, 13, 1, 2);
    // Milliseconds, counted from the system's clock. Of the 26.5 hours the full day is dropped, so
    // the text starts at 2:30:00 or just under, hence minutes in the twenties or thirties.
    offer.expiredTime = (std::time(nullptr) + 26 * 3600 + 30 * 60) * 1000;
    for (int rebuilds = 0; rebuilds < 2; ++rebuilds) receive(pb::GetShopItemInfoResp{{offer}});
    // The second reply rebuilds the rows, so the text is looked up after it. Emptying it shows
    // whether a tick writes it anew.
    std::string& clock = at("Panel 51/TimeImage/Time_Txt").require<Text>().text;
    clock.clear();
    player->run(1.1f);
    EXPECT_THAT(clock, ::testing::MatchesRegex("2:[23][0-9]:[0-9]+"));

    player->press(Key::Escape);
    player->settle();
    clock.clear();
    player->run(2);
    EXPECT_EQ(clock, "");
}

TEST_F(Commerce, PreviewsAChestAndHidesItsOddsOnUc) {
    enterShop();
    tap("BoxToogle");
    tap("BoxPanel/Panel 21/ImageBg");
    EXPECT_THAT(player->texts("LookBoxPanel/bg/Contents"),
                ElementsAre("600", "普通 20", "精锐 6", "珍稀 2张", "史诗 10%"));
    EXPECT_TRUE(player->sees("赠送一个将军补给箱"));
    player->tapAt({20, 20});

    AndroidTools::channel = "uc";
    tap("BoxPanel/Panel 21/ImageBg");
    EXPECT_TRUE(player->shown(shop().purpleCard));
    EXPECT_FALSE(player->shown(shop().goldCard));
    tap("LookBoxPanel/bg/Close");

    // With only four entries left the chest cannot fill the preview, so the tap opens nothing. The
    // preview was closed just before, or the check would see the old one.
    for (ClientBoxInfo& chest : uiHub().boxManager->boxsInfos) chest.Props.resize(4);
    tap("BoxPanel/Panel 21/ImageBg");
    EXPECT_FALSE(player->shown(shop().LookBoxPanel));
}

TEST_F(Commerce, TellsEachPayPlatformWhatItNeeds) {
    enterShop();
    const RecordingHost host;
    pb::MallInfo pack = catalogue().DiamondInfos.at(0);
    pack.Desc = "gems";
    net().ip = "10.0.0.1\n";
    const std::pair<const char*, const char*> cases[] = {
        {"wechat", R"({"spbill_create_ip":"10.0.0.1","mch_id":"","trade_type":"APP"})"},
        {"meizu", R"({"uid":"tester","product_id":"11","product_subject":"gems"})"},
        {"uc", R"({"accountId":"tester"})"},
        {"jinli", R"({"user_id":"tester"})"},
        {"baidu", R"({"uid":"tester"})"},
        {"nubia", R"({"uid":"tester"})"},
        {"dangle", R"({"umid":"tester"})"},
        {"vivo", "{}"}};
    for (const auto& [platform, payload] : cases) {
        // getPayPlatInfo() is given only the pack, so it relies on the platform that this request
        // leaves behind.
        net().createOrderReq(pack, platform, platform);
        EXPECT_EQ(net().getPayPlatInfo(pack), payload);
    }
}

TEST_F(Commerce, StartsAPaymentOnlyFromAUsableOrder) {
    enterShop();
    RecordingHost host;
    uiHub().pay_Gui->curType = PayType::Alipay;
    struct Case {
        const char *platform, *values, *payment;
    };
    // A null payment means that the order must be refused: text that is not JSON, a value that is
    // not a string, or a wechat order without its prepay_id. Empty values stop wechat but not
    // alipay, which is paid with an empty signkey. In the first case the blanks go, but b stays
    // ahead of a.
    const Case cases[] = {{"alipay", R"({ "b": "2", "a": "1" })", R"(1 gems gems 600 77 {"b":"2","a":"1"})"},
                          {"alipay", "", "1 gems gems 600 77 "},
                          {"wechat", R"({"prepay_id":"p","nonce_str":"n"})", "n p"},
                          {"alipay", "<html>", nullptr},
                          {"alipay", R"({"a":1})", nullptr},
                          {"wechat", R"({"nonce_str":"n"})", nullptr},
                          {"wechat", "", nullptr}};
    for (const auto& [platform, values, payment] : cases) {
        SCOPED_TRACE(values);
        net().createOrderReq(catalogue().DiamondInfos.at(0), "hykb", platform);
        player->settle();
        host.payments.clear();
        receive(pb::CreateOrderResp{
            .orderId = "77", .platExInfo = std::string(values), .Fee = 600, .feeDesc = std::string("gems")});
        EXPECT_EQ(shop().MessagePanel->activeSelf(), payment != nullptr);
        EXPECT_EQ(host.payments, payment ? std::vector<std::string>{payment} : std::vector<std::string>{});
    }
}

TEST_F(Commerce, ATestOrderIsPaidLikeAnyOther) {
    enterShop();
    net().createTestOrderReq(catalogue().DiamondInfos.at(0), "test", "wechat");
    player->settle();
    tap("payPanel/Frame/Body/Confirm");
    confirm("物品购买成功");
    expectSettled(startCoins, startDiamonds + 120);
}

TEST_F(Commerce, BuysCoinsLocallyOnlyWithEnoughDiamonds) {
    arrive();
    // The first round pays 600 diamonds for 50 coins. The second finds fewer than 600 left and
    // must change nothing, so both rounds expect the same balances.
    for (int tries = 0; tries < 2; ++tries) {
        Shop_Manager::BuyCoin({.Costs = {{diamond, 600}}, .Goods = {{coin, 50}}});
        EXPECT_EQ(LocalStore_Saves::LoadConsumables(), startDiamonds - 600);
        EXPECT_EQ(LocalStore_Saves::LoadCoins(), startCoins + 50);
    }
}

TEST_F(Commerce, TheEditorCannotPayAndSaysSo) {
    arriveWith({.editor = true});
    tap("inApp_Btn");
    tap("DiamondPanel/Panel 11");
    confirm("编辑器中无法支付");
    expectSettled(startCoins, startDiamonds);
}

TEST_F(Commerce, AFailedPayResultIsNoPurchase) {
    enterShop();
    const RecordingHost host;
    tap("BaseToogle");
    tap("Panel 33/Get_Btn");
    receive(pb::PayResultBDC{.resultCode = 9999, .Msg = "余额不足"});
    player->settle();
    confirm("余额不足");
    EXPECT_EQ(tapThroughChests(), 0);
    expectSettled(startCoins, startDiamonds);

    tap("DiamondToggle");
    tap("DiamondPanel/Panel 11");
    receive(pb::PayResultBDC{.resultCode = 0});
    confirm("物品购买成功");
}

TEST_F(Commerce, DropsAChestReplyThatNobodyAskedFor) {
    enterShop("taptap");
    const pb::OpenShopTreasureResp reply{{{coin, 5}}};
    receive(reply);
    tap("BaseToogle");
    tap("Panel 33/Get_Btn");  // Its chest is queued, but the chooser has sent no order.
    // Proves that a chest is waiting, so the second reply is dropped for want of an order and not
    // for want of a chest.
    ASSERT_EQ(uiHub().boxManager->boxInfos.size(), 1u);
    receive(reply);
    EXPECT_EQ(tapThroughChests(), 0);
}

TEST_F(Commerce, ARefusedChestDoesNotHoldUpTheOthers) {
    enterShop();
    pb::MallInfo overstated = catalogue().BoxInfos.at(0);
    // Only this copy claims two chests. The server refuses one of them, and its message must not
    // keep the other from opening: one chest, 600 coins.
    overstated.Goods = {{eliteChest, 2}, {diamond, 3}};
    catalogue().Purchase(overstated, Currency::Diamond);
    player->settle();
    confirm("你没有这个宝箱");
    EXPECT_EQ(tapThroughChests(), 1);
    expectSettled(startCoins + 600, startDiamonds - 60);
}

TEST_F(Commerce, GrantsOnlyWellFormedGemPacksLocally) {
    enterShop();
    // Only gempack_25 counts. Read loosely, 2x would give 2 and coinpack_5 would give 5, and
    // 99999999999 is too large for 32 bits; any such leak would spoil the sum of exactly 25.
    for (const char* id :
         {"", "gempack", "gempack_", "gempack_2x", "gempack_99999999999", "coinpack_5", "gempack_25"}) {
        InAppManager::IAPS_Buy(id);
    }
    EXPECT_EQ(shop().consumables_Txt->text, std::to_string(startDiamonds + 25));
    // The grant shows on the label alone; the balance behind held() does not move.
    EXPECT_EQ(held(Currency::Diamond), startDiamonds);
}

TEST_F(Commerce, OffersVideosOnlyWhereOneCanBeShown) {
    enterShop();
    struct Case {
        const char* channel;
        bool loaded;
        int left;
        GameMode mode;
        BattleResult result;
        bool inShop, onResult;
    };
    // The shop's button needs a loaded video, a view left and a channel other than vivo; the
    // result's button also needs a won multiplayer battle. Each case after the second lacks one of
    // these.
    const Case cases[] = {{"vivo", true, 1, GameMode::Multiplayer, BattleResult::Win, false, false},
                          {"oppo", true, 1, GameMode::Multiplayer, BattleResult::Win, true, true},
                          {"oppo", false, 1, GameMode::Multiplayer, BattleResult::Win, false, false},
                          {"huawei", true, 1, GameMode::Multiplayer, BattleResult::Defeat, true, false},
                          {"huawei", true, 1, GameMode::Levels, BattleResult::Win, true, false},
                          {"huawei", true, 0, GameMode::Multiplayer, BattleResult::Win, false, false}};
    Ui_Manager& hub = uiHub();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        AndroidTools::channel = each.channel;
        each.loaded ? hub.adManger->SetIsLoadADTrue() : hub.adManger->SetIsLoadADFalse();
        hub.level_Manager->gameMode = each.mode;
        hub.gameOver_Gui->pvpResult = each.result;
        receive(pb::GetPlayerAdvertisementInfoResp{each.left, each.left});
        EXPECT_EQ(shop().AD_btn->object().activeSelf(), each.inShop);
        EXPECT_EQ(hub.gameOver_Gui->ad_Btn->object().activeSelf(), each.onResult);
    }
}

TEST_F(Commerce, ReportsEachVideoUnderTheServersNumber) {
    arrive("oppo");
    const RecordingHost host;
    std::vector<std::string> reports;
    const log::Listener wire([&](log::Level, std::string_view line) {
        if (const auto type = line.find(R"({"Type":)"); type != line.npos && line.find("Location") != line.npos) {
            reports.emplace_back(line.substr(type, line.find('}', type) + 1 - type));
        }
    });
    ADManger& ads = *uiHub().adManger;
    ADManger::box_location = 3;
    ads.VideoCallback();  // No video was asked for.
    for (const RewardType type :
         {RewardType::sign_more_diamond, RewardType::refresh_daily, RewardType::cut_box_time, RewardType::more_coin}) {
        // RecordingHost's Video() does nothing, so the test makes the host's callback itself. Only
        // the chest's report carries the box_location of 3, the others -1.
        ads.Video(type);
        ads.VideoCallback();
    }
    EXPECT_THAT(reports, ElementsAre(R"({"Type":1,"Location":-1})", R"({"Type":3,"Location":-1})",
                                     R"({"Type":4,"Location":3})", R"({"Type":2,"Location":-1})"));
}

TEST_F(Commerce, ShowsAVideosRewardAndThenFetchesTheBalance) {
    arrive("oppo");
    GameObject& offer = uiHub().gameOver_Gui->ad_Btn->object();
    offer.setActive(true);
    int coins = startCoins;
    for (const RewardType type : {RewardType::sign_more_diamond, RewardType::more_coin}) {
        // The server already holds the new total, 20 more each time. The reply only announces the
        // reward, so the balance can come right only if it is fetched afterwards.
        player->server().setCount(player->id(), coin, coins += 20);
        uiHub().adManger->rewardType = type;
        receive(pb::UploadAdvertisementResultResp{{{coin, 20}}});
        player->untilText("金币 20");
        player->confirm();
        expectSettled(coins, startDiamonds);
        // more_coin has to come second: its reward hides the offer, and nothing here turns it on
        // again.
        EXPECT_EQ(offer.activeSelf(), type != RewardType::more_coin);
    }
}

}  // namespace
}  // namespace vexa
