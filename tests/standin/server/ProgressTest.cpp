// Levels, cards, chests, the shop and every other way in which a player gains or spends.
#include <set>

#include "standin/server/ServerTest.h"

namespace vexa::server {
namespace {

using Progress = ServerTest;

// The chest kinds are held as plain integers because addChest and the chest table are both given
// the id as a number.
constexpr int smallChest = int(Treasure::Small);
constexpr int eliteChest = int(Treasure::Elite);
// The catalogue test checks that the month card carries this mallId, so the medal test can buy it
// directly without searching the shelf.
constexpr int monthCardItem = 17;

// A new player has level 1-1 open, so a result for 1-2 is refused as locked even though its stars
// are in range.
TEST_F(Progress, ALevelOpensInTurnKeepsItsBestStarsAndPaysOnce) {
    EXPECT_TRUE(refuses(ann, UploadPlayerGameLevelGradeReq{1, 2, 3}, Reason::LevelLocked));
    // The first two entries name the open level 1-1, so their star counts, 4 and -1, must cause
    // the refusal. The last two name a level 31 and a chapter 5 outside the campaign, which must
    // answer BadRequest and not LevelLocked.
    for (const UploadPlayerGameLevelGradeReq bad :
         {UploadPlayerGameLevelGradeReq{1, 1, 4}, {1, 1, -1}, {1, 31, 3}, {5, 1, 3}}) {
        EXPECT_TRUE(refuses(ann, bad, Reason::BadRequest));
    }
    const int coins = ann.count(coinId);
    const int paid = amountOf(ann.ask(UploadPlayerGameLevelGradeReq{1, 1, 2}).Rewards, coinId);
    EXPECT_GT(paid, 0);
    // A repeat with fewer stars pays nothing. The balance must equal the old coins plus the first
    // payment, and the record must still show 2 stars after the result with 1.
    EXPECT_THAT(ann.ask(UploadPlayerGameLevelGradeReq{1, 1, 1}).Rewards, IsEmpty());
    EXPECT_EQ(ann.count(coinId), coins + paid);
    EXPECT_EQ(ann.ask(GetPlayerGameLevelGradeInfoReq{}).gradeInfos.at(0).starCount, 2);
}

// Plays the whole campaign in table order and compares the cards announced along the way with the
// cards owned at the end. Man and camel are put in beforehand because a new player already holds
// them and no announcement is expected. Multisets are used so that a card announced twice makes
// the comparison fail; a plain set would hide it.
TEST_F(Progress, TheCampaignAnnouncesEachNewCardOnceAndPaysItsChapters) {
    std::multiset<int> announced{man, camel};
    for (const Tables::Level& level : tables().levels) {
        // The final level gets 2 stars while the others get 3. That leaves chapter 4 incomplete,
        // so the checks below expect three finished chapters and find the reward for the fourth
        // out of reach.
        const bool last = level.chapter == 4 && level.number == 10;
        for (const Prop& reward :
             ann.ask(UploadPlayerGameLevelGradeReq{level.chapter, level.number, last ? 2 : 3}).Rewards) {
            EXPECT_FALSE(isRandomCardId(reward.Id));
            // The left side short-circuits for coins and the like, so the unit table is asked
            // about army ids alone. For those, a unit of type 2 must arrive with qualityLevel 3.
            EXPECT_TRUE(!isArmyId(reward.Id) || reward.qualityLevel == tables().unit(reward.Id).type + 1);
        }
        for (const NewCardBDC& news : ann.take<NewCardBDC>())
            announced.insert(news.cardIdLists.begin(), news.cardIdLists.end());
    }
    std::multiset<int> owned;
    for (const PlayerCardInfo& card : ann.ask(GetPlayerCardListReq{}).playerCardLists) owned.insert(card.cardId);
    EXPECT_EQ(announced, owned);
    EXPECT_EQ(ann.ask(GetPlayerInfoReq{ann.id}).playerDataInfo.gameLevelMax, 115);

    EXPECT_THAT(ann.take<GetPlayerMissionInfoResp>(), SizeIs(3)) << "each completed chapter is announced";
    EXPECT_THAT(ann.ask(GetPlayerMissionInfoReq{}).playerMissionStatus, SizeIs(4)) << "the sign-in and three chapters";
    // Mission 1 is the sign-in and the chapters follow, so 5 belongs to chapter 4, which lacks one
    // star.
    EXPECT_TRUE(refuses(ann, GetPlayerMissionRewardsReq{5}, Reason::NotReached));
    EXPECT_THAT(ann.ask(GetPlayerMissionRewardsReq{3}).Rewards, testing::Not(IsEmpty()));
    EXPECT_TRUE(refuses(ann, GetPlayerMissionRewardsReq{3}, Reason::AlreadyClaimed));
    const auto missions = ann.ask(GetPlayerMissionInfoReq{}).playerMissionStatus;
    // Completed means that the reward was taken, not that the goal was reached. Mission 3, at
    // index 2, has been claimed and reads true, while mission 2, at index 1, was earned but not
    // claimed and reads false.
    EXPECT_TRUE(!missions[1].Completed && missions[2].Completed);
}

// Walks one card from level 1 to the top, checking the exact price at each step. A card not owned
// and an owned card without enough copies must give different reasons.
TEST_F(Progress, AnUpgradeChargesCopiesAndCoinsUpToLevelTen) {
    EXPECT_TRUE(refuses(ann, UpGradePlayerCardReq{int(Army::Wolf)}, Reason::CardLocked));
    EXPECT_TRUE(refuses(ann, UpGradePlayerCardReq{man}, Reason::LackCopies));
    for (int level = 1; level < maxCardLevel; ++level) {
        // The entry at index level holds the price of leaving that level: the upgrade from 1 to 2
        // is paid from index 1. The loop therefore stops before maxCardLevel, which has no further
        // upgrade.
        const StatsValues& price = tables().unit(man).StatsValuesLvL[level];
        server.setCount(ann.id, man, price.exp);
        // Copies are set to the full price and coins to one short, so the refusal can come from
        // the coins alone. One more coin then lets the same request through, and both balances
        // must end at zero.
        server.setCount(ann.id, coinId, price.coin - 1);
        EXPECT_TRUE(refuses(ann, UpGradePlayerCardReq{man}, Reason::LackCoins));
        server.setCount(ann.id, coinId, price.coin);
        ann.ask(UpGradePlayerCardReq{man});
        EXPECT_EQ(ann.count(man) + ann.count(coinId), 0);
    }
    EXPECT_TRUE(refuses(ann, UpGradePlayerCardReq{man}, Reason::CardAtTop));
    // The last upgrade left no coins and no copies, yet the list must still hold one row for each
    // of these ids. A row dropped at zero or written twice fails here.
    const std::vector<Prop> totals = ann.ask(GetPlayerPropListReq{}).propLists;
    for (const int id : {coinId, man, goldBarId, monthCardId})
        EXPECT_EQ(std::ranges::count(totals, id, &Prop::Id), 1) << id;
}

// Takes four slots through the three ways of opening a chest: waiting, diamonds and videos. Slots
// 1 and 2 hold elite chests, 3 and 4 small ones, and a fifth chest finds no room.
TEST_F(Progress, SlotChestsUnlockOneAtATimeByTimeDiamondsOrVideo) {
    for (const int chest : {eliteChest, eliteChest, smallChest, smallChest})
        EXPECT_TRUE(server.addChest(ann.id, chest));
    EXPECT_FALSE(server.addChest(ann.id, smallChest));
    const ClientBoxInfo& kind = tables().chest(eliteChest);
    const Time wait = kind.unlockTime * minute;

    EXPECT_TRUE(refuses(ann, UploadAdvertisementResultReq{4, 1}, Reason::ChestNotStarted));
    // The same request with kind 1 does two jobs. On an idle chest it starts the wait and returns
    // no rewards; on a chest whose wait is over it pays out. While slot 1 is counting, slot 2
    // cannot be started.
    EXPECT_THAT(ann.ask(OpenPlayerTreasureReq{1, 1}).Rewards, IsEmpty());
    EXPECT_TRUE(refuses(ann, OpenPlayerTreasureReq{2, 1}, Reason::ChestBusy));
    // Two videos bring the wait down to a quarter and a third is refused. The two steps below test
    // that edge: one unit of time before wait / 4 the chest is not ready, and one unit later it
    // is.
    ann.ask(UploadAdvertisementResultReq{4, 1});
    ann.ask(UploadAdvertisementResultReq{4, 1});
    EXPECT_TRUE(refuses(ann, UploadAdvertisementResultReq{4, 1}, Reason::NoVideoLeft));
    server.advance(wait / 4 - 1);
    EXPECT_TRUE(refuses(ann, OpenPlayerTreasureReq{1, 1}, Reason::ChestNotReady));
    server.advance(1);
    EXPECT_EQ(amountOf(ann.ask(OpenPlayerTreasureReq{1, 1}).Rewards, coinId), kind.Props[0].num);
    EXPECT_TRUE(refuses(ann, OpenPlayerTreasureReq{1, 1}, Reason::NoChest));

    ann.ask(OpenPlayerTreasureReq{2, 1});
    // After 55 percent of the wait, 45 percent is left, but the expected charge is half the full
    // price, rounded up: a price of 15 would cost 8. Being one diamond short must be refused and
    // must leave the chest in place for the paid attempt.
    server.advance(wait * 55 / 100);
    const int halfPrice = (kind.price + 1) / 2;
    server.setCount(ann.id, diamondId, halfPrice - 1);
    EXPECT_TRUE(refuses(ann, OpenPlayerTreasureReq{2, 3}, Reason::LackDiamonds));
    server.setCount(ann.id, diamondId, halfPrice);
    ann.ask(OpenPlayerTreasureReq{2, 3});
    EXPECT_EQ(ann.count(diamondId), 0);

    // Slot 2 is empty by now, so slot 3 may start. No time passes between the video and the second
    // request, so a single video must remove the whole wait of a small chest, unlike the elite one
    // above.
    ann.ask(OpenPlayerTreasureReq{3, 1});
    ann.ask(UploadAdvertisementResultReq{4, 3});
    EXPECT_THAT(ann.ask(OpenPlayerTreasureReq{3, 1}).Rewards, testing::Not(IsEmpty())) << "a video opens a small chest";
}

TEST_F(Progress, ChestsFromWinsCanUnlockEveryCard) {
    server.setCount(ann.id, diamondId, 1'000'000);
    // Each round fills slot 1 and opens it at once for diamonds with kind 3, which frees the slot
    // for the next round. The large balance keeps the price from ending the run early.
    for (int opened = 0; std::ssize(ann.ask(GetPlayerCardListReq{}).playerCardLists) < armyKindCount; ++opened) {
        // This has to be an ASSERT: if some card could never drop, the loop condition would stay
        // true, and an EXPECT would report the failure without ending the loop.
        ASSERT_LT(opened, 1000);
        server.addChest(ann.id, tables().match.chestOdds.back().id);
        ann.ask(OpenPlayerTreasureReq{1, 3});
    }
}

TEST_F(Progress, TheCatalogueHasTheShapeThatTheShopScreenReliesOn) {
    const std::vector<MallInfo> chests = shelf(ann, Shelf::Chests);
    // The loop reads chests[i + 1], so an odd count must stop the test here before it reads past
    // the end.
    ASSERT_TRUE(!chests.empty() && chests.size() % 2 == 0);
    for (std::size_t i = 0; i < chests.size(); i += 2) {
        // Chests are sold in pairs: a single under an odd mallId, then the pack of ten under the
        // next id. The second name is the first with a zero added, so one ending in *1 is followed
        // by one ending in *10. The pack has two goods, the ten chests and a bonus chest.
        EXPECT_TRUE(chests[i].mallId % 2 == 1 && chests[i].Name.ends_with("*1"));
        EXPECT_EQ(chests[i + 1].mallId, chests[i].mallId + 1);
        EXPECT_EQ(chests[i + 1].Name, chests[i].Name + "0");
        EXPECT_THAT(chests[i + 1].Goods, SizeIs(2));
    }
    for (const Shelf packs : {Shelf::Gifts, Shelf::DailyGifts, Shelf::Event}) {
        for (const MallInfo& pack : shelf(ann, packs)) {
            EXPECT_TRUE(pack.Goods.size() == 2 || (packs == Shelf::Event && pack.Goods.size() == 3));
            // The first cost of a pack is money in whole hundreds and the second is its price in
            // diamonds. The event shelf alone may offer three goods in a pack.
            EXPECT_TRUE(pack.Costs.at(0).Id == moneyId && pack.Costs[0].Num % 100 == 0 &&
                        pack.Costs.at(1).Id == diamondId);
        }
    }
    const MallInfo card = shelf(ann, Shelf::MonthCard).at(0);
    EXPECT_TRUE(card.mallId == monthCardItem && card.Costs.at(1).Num == 300);
}

// Item 1 of the shelf is a pack of ten, whose first good is the chest and whose second is the
// bonus chest. The purchase adds chests to a balance, and opening is a separate request for each.
TEST_F(Progress, BoughtChestsOpenOneByOneAndThoseMissedComeByMail) {
    const MallInfo ten = shelf(ann, Shelf::Chests).at(1);
    EXPECT_TRUE(refuses(ann, BuyShopItemReq{ten.mallId}, Reason::LackDiamonds));
    EXPECT_TRUE(refuses(ann, BuyShopItemReq{shelf(ann, Shelf::Diamonds).at(0).mallId}, Reason::NotOnSale));
    // Coins are not a chest, which makes this a bad request. A real chest of which none is left
    // gives LackChest instead, as the eleventh opening below shows.
    EXPECT_TRUE(refuses(ann, OpenShopTreasureReq{coinId}, Reason::BadRequest));
    server.setCount(ann.id, diamondId, ten.Costs[0].Num);
    ann.ask(BuyShopItemReq{ten.mallId});
    EXPECT_EQ(ann.count(diamondId), 0);
    for (int i = 0; i < 10; ++i) EXPECT_GT(amountOf(ann.ask(OpenShopTreasureReq{ten.Goods[0].Id}).Props, coinId), 0);
    EXPECT_TRUE(refuses(ann, OpenShopTreasureReq{ten.Goods[0].Id}, Reason::LackChest));

    const int bonus = ten.Goods[1].Id;
    // The bonus chest was never opened. Logging in again must take it off the balance and send its
    // contents as mail, so the coins in the attachment are compared with the first prop in the
    // chest table.
    ann.login("ann");
    EXPECT_EQ(ann.count(bonus), 0);
    const EmailInfo mail = ann.ask(GetAllEmailInfoReq{}).emailInfoes.at(0);
    EXPECT_EQ(amountOf(ann.ask(ReceiveEmailAttachmentReq{mail.emailId}).Attachments, coinId),
              tables().chest(bonus).Props[0].num);
}

// An order passes through two steps: creating it fixes the fee and grants nothing, and the balance
// query settles it and pays the goods.
TEST_F(Progress, AnOrderSettlesOnceAndOnlyForItsOwner) {
    const MallInfo pack = shelf(ann, Shelf::Diamonds).at(0);
    const int diamonds = ann.count(diamondId);
    const CreateOrderResp order = ann.ask(CreateOrderReq{.mallId = pack.mallId, .payPlat = "wechat"});
    EXPECT_EQ(order.Fee, pack.Costs[0].Num);
    EXPECT_THAT(*order.platExInfo, testing::MatchesRegex(R"(\{"nonce_str":"\w+","prepay_id":"\w+"\})"));
    EXPECT_EQ(ann.count(diamondId), diamonds);

    // Another player's query is answered as if the order did not exist, and it must leave the
    // order open, because ann settles the same one next.
    EXPECT_TRUE(refuses(bob, QueryGameBalanceReq{order.orderId}, Reason::NoSuchOrder));
    ann.ask(QueryGameBalanceReq{order.orderId});
    EXPECT_THAT(ann.take<PayResultBDC>(), SizeIs(1));
    // A first purchase pays the goods plus the first-time extras. Once it is settled the shelf
    // must stop offering those extras, and a second query must not pay again.
    EXPECT_EQ(ann.count(diamondId), diamonds + pack.Goods[0].Num + pack.firstExtras.at(0).Num);
    EXPECT_THAT(shelf(ann, Shelf::Diamonds).at(0).firstExtras, IsEmpty());
    EXPECT_TRUE(refuses(ann, QueryGameBalanceReq{order.orderId}, Reason::OrderSettled));

    const CreateOrderReq gift{.mallId = shelf(ann, Shelf::Gifts).at(0).mallId, .payPlat = "test"};
    // Both orders are created while the gift may still be bought, and the second is settled first.
    // The limit must therefore be checked at settlement too, or the spare order would deliver the
    // gift twice.
    const std::string spare = ann.ask(gift).orderId;
    ann.ask(QueryGameBalanceReq{ann.ask(gift).orderId});
    EXPECT_TRUE(refuses(ann, QueryGameBalanceReq{spare}, Reason::LimitReached));
}

TEST_F(Progress, AMilestoneOfferIsAnnouncedAndRunsOut) {
    EXPECT_THAT(shelf(ann, Shelf::Milestones), IsEmpty());
    // One star per level is enough here; the four cleared levels must bring a single announcement.
    for (int level = 1; level <= 4; ++level) ann.ask(UploadPlayerGameLevelGradeReq{1, level, 1});
    EXPECT_THAT(ann.take<ShopMileStoneGiftBDC>(), SizeIs(1));
    const MallInfo offer = shelf(ann, Shelf::Milestones).at(0);
    EXPECT_LT(offer.expiredTime, server.now() + day);
    ann.ask(CreateOrderReq{.mallId = offer.mallId});
    // The clock is set to the expiry time itself, not past it, so this fixes the edge: at
    // expiredTime the offer has already gone from the shelf and can no longer be ordered.
    server.setTime(offer.expiredTime);
    EXPECT_THAT(shelf(ann, Shelf::Milestones), IsEmpty());
    EXPECT_TRUE(refuses(ann, CreateOrderReq{.mallId = offer.mallId}, Reason::NotOnSale));
}

TEST_F(Progress, DayCardsSellOutRefreshAndUnlockInOrder) {
    const std::vector<MallInfo> cards = shelf(ann, Shelf::DayCards);
    const int coins = ann.count(coinId);
    // Payment kind 1 charges the second cost, which is in coins. The card then stays on the shelf
    // with a count of 0, and paying the other way with kind 2 is refused as sold out too.
    ann.ask(BuyShopCardReq{cards.at(0).mallId, 1});
    EXPECT_EQ(ann.count(coinId), coins - cards[0].Costs[1].Num);
    EXPECT_EQ(ann.count(cards[0].Goods[0].Id), cards[0].Goods[0].Num);
    EXPECT_EQ(shelf(ann, Shelf::DayCards).at(0).Goods[0].Num, 0);
    EXPECT_TRUE(refuses(ann, BuyShopCardReq{cards[0].mallId, 2}, Reason::SoldOut));

    // Slots are numbered from 1, so with 6 cards on show the next slot is 7, and asking for 8 is
    // out of order.
    const int next = int(cards.size()) + 1;
    EXPECT_TRUE(refuses(ann, UnlockShopCardSlotReq{next + 1}, Reason::SlotOutOfOrder));
    ann.ask(UnlockShopCardSlotReq{next});
    EXPECT_THAT(ann.take<ShopCardSlotUnlockBDC>(), SizeIs(1));
    EXPECT_THAT(shelf(ann, Shelf::DayCards), SizeIs(next));
    // Unlocking a slot adds a card and must leave the offers already on show unchanged.
    EXPECT_EQ(shelf(ann, Shelf::DayCards)[1].mallId, cards[1].mallId);

    // Uses up the day's refresh videos. Each one must replace the offers, so the id read just
    // before it can no longer be bought. Afterwards the sold-out first place has stock again.
    for (int left = ann.ask(GetPlayerAdvertisementInfoReq{}).shopRefreshCount; left > 0; --left) {
        const int stale = shelf(ann, Shelf::DayCards)[1].mallId;
        ann.ask(UploadAdvertisementResultReq{3, -1});
        EXPECT_TRUE(refuses(ann, BuyShopCardReq{stale, 1}, Reason::NotOnSale));
    }
    EXPECT_GT(shelf(ann, Shelf::DayCards)[0].Goods[0].Num, 0);
    EXPECT_TRUE(refuses(ann, UploadAdvertisementResultReq{3, -1}, Reason::NoVideoLeft));
}

TEST_F(Progress, AGiftCodeWorksOncePerPlayer) {
    const int diamonds = ann.count(diamondId);
    // The code is sent in lower case with a leading space and must still match. The later attempt
    // in capitals counts as the same code and is refused, while bob's own use is not affected.
    const int gift = amountOf(ann.ask(ConvertGiftCodeReq{" vexa2026"}).Rewards, diamondId);
    EXPECT_EQ(amountOf(ann.take<GetPlayerPropListResp>().at(0).propLists, diamondId), diamonds + gift);
    EXPECT_TRUE(refuses(ann, ConvertGiftCodeReq{"VEXA2026"}, Reason::CodeUsed));
    EXPECT_TRUE(refuses(ann, ConvertGiftCodeReq{"VEXA"}, Reason::BadCode));
    bob.ask(ConvertGiftCodeReq{"VEXA2026"});
}

// Status 1 marks a day as taken, and the round has seven days. Making up a day, by diamonds or by
// video, is refused until today's sign-in has been claimed through mission 1.
TEST_F(Progress, SignInIsDailyWithPaidMakeUpsAndStartsAgain) {
    const auto taken = [&] {
        return std::ranges::count(ann.ask(GetPlayerSignInfoReq{}).signInfoes, 1, &PlayerSignInfo::Status);
    };
    EXPECT_TRUE(refuses(ann, ReissueSignReq{}, Reason::SignInFirst));
    EXPECT_TRUE(refuses(ann, UploadAdvertisementResultReq{1, -1}, Reason::SignInFirst));
    ann.ask(GetPlayerMissionRewardsReq{1});
    EXPECT_TRUE(refuses(ann, GetPlayerMissionRewardsReq{1}, Reason::AlreadyClaimed));
    server.setCount(ann.id, diamondId, 0);
    EXPECT_TRUE(refuses(ann, ReissueSignReq{}, Reason::LackDiamonds));
    // The video covers the price of a make-up without taking the day itself. The request after it
    // succeeds with 0 diamonds, and the total is 2: one sign-in and one make-up.
    ann.ask(UploadAdvertisementResultReq{1, -1});
    EXPECT_TRUE(refuses(ann, UploadAdvertisementResultReq{1, -1}, Reason::NoVideoLeft));
    ann.ask(ReissueSignReq{});
    EXPECT_EQ(ann.count(diamondId), 0);
    EXPECT_EQ(taken(), 2);

    // Two days are taken, so five more fill the seven. The mission list must arrive unasked when
    // the day changes, with the sign-in open again.
    for (int left = 5; left > 0; --left) {
        server.advance(day);
        EXPECT_FALSE(ann.take<GetPlayerMissionInfoResp>().at(0).playerMissionStatus.at(0).Completed)
            << "told at midnight";
        ann.ask(GetPlayerMissionRewardsReq{1});
    }
    EXPECT_EQ(taken(), 7);
    EXPECT_TRUE(refuses(ann, ReissueSignReq{}, Reason::NoDayLeft));
    // The day after a full round starts a new one with nothing taken.
    server.advance(day);
    EXPECT_EQ(taken(), 0);
    ann.ask(GetPlayerMissionRewardsReq{1});
    EXPECT_EQ(taken(), 1);
}

// The first four rows are tier 1 free, tier 1 with the card, tier 2 free and tier 2 with the card.
// Status 0 can be claimed, 1 needs the month card, 2 is claimed and 3 is not reached. Without the
// card a row reads 1 even when its stars are also too few, as the fourth does at 19 stars.
TEST_F(Progress, MedalsNeedStarsAndTheCardAndResetMonthly) {
    const auto firstStates = [&] {
        const auto rows = ann.ask(GetPlayerMonthCardRewardsInfoReq{}).Infos;
        return std::vector{rows[0].Status, rows[1].Status, rows[2].Status, rows[3].Status};
    };
    server.addMedalStars(ann.id, 19);
    EXPECT_THAT(firstStates(), ElementsAre(0, 1, 3, 1));
    EXPECT_TRUE(refuses(ann, GetPlayerMonthCardRewardReq{2, 1}, Reason::NeedMonthCard));
    EXPECT_TRUE(refuses(ann, GetPlayerMonthCardRewardReq{1, 2}, Reason::NotReached));
    EXPECT_GT(amountOf(ann.ask(GetPlayerMonthCardRewardReq{1, 1}).Rewards, coinId), 0);
    EXPECT_TRUE(refuses(ann, GetPlayerMonthCardRewardReq{1, 1}, Reason::AlreadyClaimed));

    // 600 diamonds would pay for two cards at 300, so the second purchase is refused because a
    // card is held and not for lack of diamonds.
    server.setCount(ann.id, diamondId, 600);
    EXPECT_THAT(ann.ask(BuyShopItemReq{monthCardItem}).Goods, IsEmpty());
    EXPECT_EQ(ann.ask(GetPlayerPropListReq{}).propLists.back().expireDate, server.now() + 30 * day);
    EXPECT_TRUE(refuses(ann, BuyShopItemReq{monthCardItem}, Reason::MonthCardHeld));
    ann.ask(GetPlayerMonthCardRewardReq{2, 1});
    EXPECT_THAT(firstStates(), ElementsAre(2, 2, 3, 3));
    // The clock is now in the next month while the card still runs: claims and stars are cleared,
    // and the paid rows read 3. Eight days later, 22 + 8 = 30, the card has just expired and those
    // rows go back to 1.
    server.advance(22 * day);
    EXPECT_THAT(firstStates(), ElementsAre(3, 3, 3, 3));
    server.advance(8 * day);
    EXPECT_THAT(firstStates(), ElementsAre(3, 1, 3, 1));
}

TEST_F(Progress, RankRewardsAreClaimedOnceSinglyOrTogether) {
    server.setScore(ann.id, 160);
    EXPECT_TRUE(refuses(ann, GetRankRewardReq{200}, Reason::NotReached));
    // A score of 60 has been passed but no reward stands at it, so this is a bad request and not
    // an early claim.
    EXPECT_TRUE(refuses(ann, GetRankRewardReq{60}, Reason::BadRequest));
    ann.ask(GetRankRewardReq{100});
    EXPECT_TRUE(refuses(ann, GetRankRewardReq{100}, Reason::AlreadyClaimed));
    const auto coinsAt = [](int score) { return amountOf(tables().toProps(tables().rankRewards.at(score)), coinId); };
    // At 160 points the steps 50, 100 and 150 are reached. Since 100 was claimed singly, the joint
    // claim must pay exactly the other two.
    EXPECT_EQ(amountOf(ann.ask(GetAllRankRewardReq{}).Rewards, coinId), coinsAt(50) + coinsAt(150));
    EXPECT_THAT(ann.ask(GetPlayerRankRewardInfoReq{}).rankRewardReceiveds, ElementsAre(50, 100, 150));
    EXPECT_TRUE(refuses(ann, GetAllRankRewardReq{}, Reason::NothingToClaim));
}

TEST_F(Progress, AnExchangeIsCheckedInFullBeforeAnythingMoves) {
    const auto rows = [&] { return ann.ask(GetPlayerActivityInfoReq{}).activityInfo.value().activityRewards; };
    const ActivityRewardInfo row = rows().at(1);
    const auto wish = [&](int times) {
        return Prop{.Id = row.exchangePropId, .Num = times * row.exchangeCount, .qualityLevel = row.exchangePropLevel};
    };
    // Gold for exactly two exchanges. If a refused request below moved anything, the later
    // purchase of two would fail or leave a balance other than 0.
    server.setCount(ann.id, goldBarId, row.costCount * 2);
    // The counts 1 and -1 add up to nothing, so every line has to be checked by itself and not
    // just the total.
    EXPECT_TRUE(refuses(ann, ExchangeActivityRewardReq{1, {wish(1), wish(-1)}}, Reason::BadRequest));
    // Each line is affordable alone, but 2 + 1 = 3 exchanges cost more than the gold for 2, so the
    // lines must be added up. The next request goes one over the limit in the same way, and there
    // the limit is reported before the lack of gold.
    EXPECT_TRUE(refuses(ann, ExchangeActivityRewardReq{1, {wish(2), wish(1)}}, Reason::LackGoldBars));
    EXPECT_TRUE(
        refuses(ann, ExchangeActivityRewardReq{1, {wish(1), wish(row.exchangeMaxCount)}}, Reason::LimitReached));
    ann.ask(ExchangeActivityRewardReq{1, {wish(2)}});
    EXPECT_EQ(ann.count(goldBarId), 0);
    EXPECT_EQ(ann.count(row.exchangePropId), 2 * row.exchangeCount);
    EXPECT_EQ(rows().at(1).exchangedCount, 2);

    // Ending the event empties its rows and its shelf. The row copied earlier is still used to
    // form a request, which must be refused as over.
    server.setEventOn(false);
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_THAT(shelf(ann, Shelf::Event), IsEmpty());
    EXPECT_TRUE(refuses(ann, ExchangeActivityRewardReq{1, {wish(1)}}, Reason::EventOver));
}

}  // namespace
}  // namespace vexa::server
