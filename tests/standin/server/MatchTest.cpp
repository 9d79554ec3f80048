// Match rooms: pairing, the relayed set-up, the settlement, leavers and the computer opponent.
#include <cmath>
#include <set>

#include "standin/server/ServerTest.h"
#include "support/TempFolder.h"

namespace vexa::server {
namespace {

// Carries ann and bob through the phases of a match. The steps build on one another: pair() puts
// both into a room, reachSetUp() moves the clock to where placements are relayed, and
// reachBattle() has both report ready. The last two also empty both inboxes, so a test sees only
// what its own actions cause.
class Match : public ServerTest {
protected:
    // The default kind and level are ones a new player owns. A negative x lies in the half of
    // whoever entered first, a positive x in the other's; z stays at 3.
    static SetSoldierReq unit(int id, float x, int kind = man, int level = 1) { return {{id, kind, level, x, 3}}; }

    /// The ids of what has come unasked since the last call.
    static std::vector<int> heard(TestClient& client) {
        std::vector<int> ids;
        for (const NotifyProtocol& envelope : std::exchange(client.unasked(), {})) ids.push_back(envelope.protocolId);
        return ids;
    }

    void pair() {
        // The order matters: ann enters first and becomes team 1, so bob is team 2 in every test
        // that uses this.
        ann.ask(EnterRoomReq{1});
        bob.ask(EnterRoomReq{1});
    }

    void reachSetUp() {
        pair();
        // Two seconds after the pairing the countdown starts, and for one more second nothing is
        // relayed. The clock is moved in two steps to pass both points in turn.
        server.advance(2 * second);
        server.advance(second);
        heard(ann);
        heard(bob);
    }

    void reachBattle() {
        reachSetUp();
        ann.ask(GamePrepareReq{});
        bob.ask(GamePrepareReq{});
        heard(ann);
        heard(bob);
    }

    static PlayerDataInfo statisticsOf(TestClient& client) {
        return client.ask(GetPlayerInfoReq{client.id}).playerDataInfo;
    }
};

TEST_F(Match, TwoPlayersMeetMirrorTheirSetUpAndStart) {
    const EnterRoomResp first = ann.ask(EnterRoomReq{1});
    EXPECT_TRUE(first.Team1s.at(0).playerId == ann.id && first.Team2s.empty());
    EXPECT_TRUE(first.roomInfo.mapId >= 1 && first.roomInfo.mapId <= 5);
    EXPECT_TRUE(first.roomInfo.battleResourceMax > 0 && first.roomInfo.battleUnitMax > 0);
    const EnterRoomResp joined = bob.ask(EnterRoomReq{1});
    EXPECT_TRUE(joined.roomId == first.roomId && joined.Team1s.at(0).playerId == ann.id &&
                joined.Team2s.at(0).playerId == bob.id);
    EXPECT_EQ(ann.await<EnterRoomBDC>().newPlayer.nickName, "bob");
    EXPECT_EQ(bob.await<EnterRoomBDC>().newPlayer.nickName, "ann");
    // The room is full but the countdown has not begun, so it is too early to place.
    EXPECT_TRUE(refuses(ann, unit(1, -5), Reason::NotPlacing));

    server.advance(2 * second);
    EXPECT_EQ(ann.await<GameStartCountDownBDC>().secondCount, 65);
    ann.ask(unit(1, -5));
    ann.ask(CleanSoldierReq{1});
    // Removing a unit that is already gone is accepted, but the list below shows a single removal
    // relayed.
    ann.ask(CleanSoldierReq{1});
    server.advance(second - 1);
    EXPECT_THAT(heard(bob), ElementsAre(313)) << "nothing is relayed in the first second";
    server.advance(1);
    ann.ask(CleanRoundArmyReq{});
    ann.ask(unit(1, -6, camel));
    ann.ask(GamePrepareReq{});
    ann.ask(GamePrepareReq{});
    // Has to come before heard(), which empties the list it looks into.
    EXPECT_EQ(bob.unasked().at(3).setSoldierBDC.value().soldierSetInfo.xPosition, -6);
    // What was held back during the first second comes first and in its order. Seven requests give
    // five messages, since the second removal and the second report of being ready are not passed
    // on.
    EXPECT_THAT(heard(bob), ElementsAre(306, 308, 310, 306, 312));
    // Whoever has reported ready can no longer place, even while the other is still busy.
    EXPECT_TRUE(refuses(ann, unit(2, -5), Reason::NotPlacing));
    EXPECT_TRUE(refuses(ann, GameResultUploadReq{1, 3}, Reason::NotInMatch));

    bob.ask(GamePrepareReq{});
    EXPECT_THAT(heard(ann), ElementsAre(312, 317));
    EXPECT_EQ(bob.await<GameStartBDC>().secondCount, tables().match.battleSeconds);
    ann.ask(unit(2, -5));
    ann.ask(CleanSoldierReq{1});
    ann.ask(CleanRoundArmyReq{});
    EXPECT_THAT(heard(bob), IsEmpty()) << "what crosses the start is dropped without a word";
}

TEST_F(Match, OnlyValidPlacementsWithinTheLimitsAreRelayed) {
    reachSetUp();
    ann.ask(unit(0, -5));
    // In turn: an id already on the field, the other player's half, far outside, not a number, an
    // unknown kind, a card ann does not own, a level above her card's and level 0. NAN is there
    // because each comparison with it is false, which slips past a test written as "too small or
    // too large".
    for (const SetSoldierReq& bad : {unit(0, -7), unit(1, 5), unit(1, -500), unit(1, NAN), unit(1, -5, 40000),
                                     unit(1, -5, int(Army::Wolf)), unit(1, -5, man, 2), unit(1, -5, man, 0)}) {
        EXPECT_TRUE(refuses(ann, bad, Reason::BadPlacement));
    }
    EXPECT_TRUE(refuses(bob, unit(1, -5), Reason::BadPlacement));

    const MatchRules& rules = tables().match;
    // Unit 0 already stands, so counting from 1 fills the limit exactly and unit 99 is the first
    // one too many.
    for (int id = 1; id < rules.unitLimit; ++id) ann.ask(unit(id, -5));
    EXPECT_EQ(ann.exchange(makeRequest(unit(99, -5))).Result, 50006);
    // Bob has received just the accepted units, so nothing refused was relayed to him.
    EXPECT_THAT(bob.take<SetSoldierBDC>(), SizeIs(rules.unitLimit));

    // The whole-number division gives the most camels the budget can pay for, so one more must
    // fail on price.
    for (int id = 0; id < rules.budget / tables().unit(camel).price; ++id) bob.ask(unit(id, 5, camel));
    EXPECT_EQ(bob.exchange(makeRequest(unit(99, 5, camel))).Result, 50005);
    // Removing a unit gives its price back, so the very placement refused above now succeeds.
    bob.ask(CleanSoldierReq{0});
    bob.ask(unit(99, 5, camel));
}

TEST_F(Match, TheFirstResultStandsAndEachSettlementFollowsItsOwnUpload) {
    // Gives ann points to lose, so that the deduction can be seen in full further down.
    server.setScore(ann.id, 100);
    reachBattle();
    const int coins = bob.count(coinId);
    EXPECT_TRUE(refuses(bob, GameResultUploadReq{3, 3}, Reason::BadRequest));
    bob.ask(GameResultUploadReq{2, 3});
    EXPECT_THAT(heard(ann), IsEmpty());
    const PlayerSettleInfo won = bob.await<GameSettleReportBDC>().playerSettleInfo;
    EXPECT_EQ(won.fightScore, tables().match.winScore);
    // The settlement is followed by the new stock of items, which must equal the coins held before
    // plus those in the loot.
    EXPECT_EQ(amountOf(bob.await<GetPlayerPropListResp>().propLists, coinId), coins + amountOf(won.Loots, coinId));
    EXPECT_EQ(bob.ask(GetPlayerTreasureQueueReq{}).treasureLists.at(0).propId, won.Loots.back().Id);
    EXPECT_EQ(bob.ask(GetPlayerMonthCardRewardsInfoReq{}).starCount, 3);
    EXPECT_EQ(statisticsOf(bob).battlePerfectWinCount, 1);
    EXPECT_TRUE(refuses(bob, GameResultUploadReq{2, 3}, Reason::NotInMatch));

    // Ann claims the win for team 1, but bob's upload came first, so her own report still names
    // team 2.
    ann.ask(GameResultUploadReq{1, 3});
    const GameSettleReportBDC lost = ann.await<GameSettleReportBDC>();
    EXPECT_TRUE(lost.winTeamId == 2 && lost.playerSettleInfo.fightScore == 100 - tables().match.lossScore);
    EXPECT_TRUE(refuses(ann, UploadAdvertisementResultReq{2, -1}, Reason::NothingToClaim));
    // The extra reward for a video belongs to the winner and can be claimed once: ann gets
    // nothing, and neither does bob's second try.
    bob.ask(UploadAdvertisementResultReq{2, -1});
    EXPECT_TRUE(refuses(bob, UploadAdvertisementResultReq{2, -1}, Reason::NothingToClaim));

    reachBattle();
    ann.ask(GameResultUploadReq{0, 0});
    // A match without a winner leaves the score where the defeat had put it.
    EXPECT_EQ(ann.await<GameSettleReportBDC>().playerSettleInfo.fightScore, lost.playerSettleInfo.fightScore);
}

TEST_F(Match, SilentPlayersStillStartAndSettle) {
    reachSetUp();
    // The countdown is 65 seconds and reachSetUp() has used one of them, so this stops just short
    // of the start.
    server.advance(64 * second - 1);
    EXPECT_THAT(heard(ann), IsEmpty());
    server.advance(1);
    // Crosses the start that has just happened: it is answered, but bob hears only of the start
    // itself.
    ann.ask(GamePrepareReq{});
    EXPECT_THAT(heard(bob), ElementsAre(317));
    server.advance(10 * minute);
    // Nobody uploads a result, so the server has to close the match by itself, with no winning
    // team.
    for (TestClient* client : {&ann, &bob}) EXPECT_EQ(client->await<GameSettleReportBDC>().winTeamId, 0);
}

TEST_F(Match, ALeaverInAnyPhaseNeverLeavesTheOtherStuck) {
    int matches = 0;
    for (const int stepsBeforeLeaving : {0, 1, 2}) {
        SCOPED_TRACE(stepsBeforeLeaving);
        TestClient leaver(port, "leaver");
        server.setScore(leaver.id, 100);
        leaver.ask(EnterRoomReq{1});
        bob.ask(EnterRoomReq{1});
        // The first step leads into the set-up and the second into the battle, so leaving after 0,
        // 1 or 2 steps covers each phase.
        const Time steps[] = {2 * second, 65 * second};
        for (int step = 0; step < stepsBeforeLeaving; ++step) server.advance(steps[step]);
        leaver.disconnect();
        bob.await<ExitRoomBDC>();
        for (int step = stepsBeforeLeaving; step < 2; ++step) server.advance(steps[step]);

        EXPECT_EQ(bob.take<SetSoldierBDC>().empty(), stepsBeforeLeaving == 2) << "the computer places for a leaver";
        bob.await<GameStartBDC>();
        bob.ask(GameResultUploadReq{2, 1});
        // The score reported is a running total: bob wins all three matches, which makes it one,
        // two and then three times winScore.
        EXPECT_EQ(bob.await<GameSettleReportBDC>().playerSettleInfo.fightScore, ++matches * tables().match.winScore);
        // Leaving before the countdown costs nothing; from the set-up on it counts as a defeat and
        // takes points from the 100.
        EXPECT_EQ(bob.ask(GetPlayerInfoReq{leaver.id}).playerInfo.battleScore<100, stepsBeforeLeaving> 0);
    }
}

TEST_F(Match, StoppingTheServerIsNobodysDefeat) {
    const TempFolder folder;
    std::optional<StandInServer> stopped(ServerSettings{.dataDir = folder.path()});
    TestClient cat(stopped->port(), "cat");
    cat.ask(EnterRoomReq{1});
    stopped->advance(10 * second);
    stopped->advance(2 * second);
    cat.await<GameStartCountDownBDC>();
    // emplace destroys the running server before it builds the new one on the same folder, so this
    // is a stop in the middle of a match followed by a restart.
    stopped.emplace(ServerSettings{.dataDir = folder.path()});
    TestClient again(stopped->port(), "cat");
    EXPECT_EQ(statisticsOf(again).battleTotalCount, 0);
}

TEST_F(Match, APlayerIsNeverPairedWithThemselvesOrWithOneWhoCancelled) {
    ann.ask(EnterRoomReq{1});
    EXPECT_THAT(ann.ask(EnterRoomReq{1}).Team2s, IsEmpty());
    ann.ask(ExitRoomReq{});
    EXPECT_THAT(bob.ask(EnterRoomReq{1}).Team2s, IsEmpty());
    // Long enough for a computer opponent to join and a countdown to start, had ann's cancelled
    // entry still been waiting.
    server.advance(minute);
    EXPECT_THAT(heard(ann), IsEmpty());
    EXPECT_EQ(statisticsOf(ann).battleTotalCount, 0);
}

TEST_F(Match, TheComputerFieldsASoundArmyForAPlayerAlone) {
    const MatchRules& rules = tables().match;
    for (int round = 0; round < 20; ++round) {
        // From round 10 on ann owns a level 7 wolf. The checks below then expect computer units of
        // level 3 in place of 1, and allow types other than 0.
        if (round == 10) server.setCardLevel(ann.id, int(Army::Wolf), 7);
        ann.ask(EnterRoomReq{1});
        // Stops just short of the ten seconds after which the computer takes the empty place.
        server.advance(10 * second - 1);
        EXPECT_THAT(ann.take<EnterRoomBDC>(), IsEmpty());
        server.advance(1);
        const PlayerInGame computer = ann.await<EnterRoomBDC>().newPlayer;
        EXPECT_TRUE(computer.isAI && isArmyId(computer.headId));
        server.advance(2 * second);
        server.advance(1500);
        EXPECT_THAT(ann.unasked().back().setSoldierBDC, testing::Ne(std::nullopt)) << "it places unit by unit";
        // Ann is ready long before the countdown ends, and the computer must still have its whole
        // army placed when the battle starts.
        ann.ask(GamePrepareReq{});
        ann.await<GameStartBDC>();

        const std::vector<SetSoldierBDC> army = ann.take<SetSoldierBDC>();
        std::set<int> kinds;
        int spent = 0;
        for (std::size_t i = 0; i < army.size(); ++i) {
            const SoldierSetInfo& one = army[i].soldierSetInfo;
            kinds.insert(one.soldierId);
            spent += tables().unit(one.soldierId).price;
            EXPECT_EQ(one.soldierLevel, round < 10 ? 1 : 3);
            EXPECT_TRUE(round >= 10 || tables().unit(one.soldierId).type == 0);
            EXPECT_TRUE(one.xPosition > 4 && one.xPosition < 50 && std::abs(one.zPosition) < 22);
            // Compares each unit with those before it, so every pair is checked once for different
            // ids and for enough distance.
            for (std::size_t j = 0; j < i; ++j) {
                const SoldierSetInfo& other = army[j].soldierSetInfo;
                EXPECT_NE(one.armyId, other.armyId);
                EXPECT_GE(std::hypot(one.xPosition - other.xPosition, one.zPosition - other.zPosition), 2.4F);
            }
        }
        // Spending more than half the budget rules out an army that keeps to the rules but is too
        // weak to be an opponent.
        EXPECT_TRUE(spent <= rules.budget && spent > rules.budget / 2) << spent;
        EXPECT_TRUE(std::ssize(army) <= rules.unitLimit && kinds.size() >= 3);
        ann.ask(GameResultUploadReq{1, 2});
        ann.ask(MessageTipOffReq{computer.playerId, 10, "1"});
        // Drops the settlement messages, so that the next round's checks do not find them.
        heard(ann);
    }
    EXPECT_EQ(statisticsOf(ann).battleWinCount, 20);
}

}  // namespace
}  // namespace vexa::server
