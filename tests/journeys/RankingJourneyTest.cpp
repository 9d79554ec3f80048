#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "lobby/ranking/LeaderBoard_Gui.h"
#include "lobby/ranking/RankItem_Gui.h"
#include "lobby/ranking/Rank_Gui.h"
#include "lobby/ranking/RankingCalculations.h"
#include "net/NetManager.h"
#include "support/TestClient.h"
#include "support/game/ProgressTest.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAre;

class RankingJourney : public ProgressTest {
protected:
    static Rank_Gui& screen() { return *uiHub().rank_Gui; }

    /// A world of these players alone, whose places the tests know.
    StandInServer& prepare() {
        player = &launch({.serverResidents = false});
        return player->server();
    }

    /// The player is second by score and last by unit level.
    void addRivals(StandInServer& server) {
        // The loop gives ann 400, bob 250 and cid 100, with card levels 2, 3 and 4. The player's
        // 300 therefore falls between ann and bob.
        server.setScore(player->id(), 300);
        int score = 400, level = 2;
        for (const char* name : {"ann", "bob", "cid"}) {
            const std::int64_t id = server.player(name, name);
            server.setScore(id, score);
            server.setCardLevel(id, int(Army::Man), level++);
            score -= 150;
        }
    }
    /// The badge or the place, then the columns; the player's own has a star.
    static std::string read(const RankItem_Gui& row) {
        // With the badge object inactive the place comes from test1 instead, so fourth place reads
        // "4|cid||100" while second reads "*Rank/2|...".
        const std::string place = row.rankimg->object().activeSelf() ? row.rankimg->sprite.path() : "";
        return (row.bgimg->sprite == screen().MyBg ? "*" : "") + place +
               (row.test1->object().activeSelf() ? row.test1->text : "") + "|" + row.test2->text + "|" +
               row.test3->text + "|" + row.test4->text;
    }
    static std::vector<std::string> rows() {
        std::vector<std::string> all;
        for (const Ref<RankItem_Gui>& row : screen().RankItems) all.push_back(read(*row));
        return all;
    }
    void open() {
        tap("leaderboard_Btn");
        player->run(0.2f);
    }
};

TEST_F(RankingJourney, ReadsEveryTabAndOpensAProfile) {
    StandInServer& server = prepare();
    addRivals(server);
    // Both guilds are founded over separate connections before the game logs in, the second under
    // the player's own account, so the lists fetched at login already hold them.
    TestClient(server.port(), "ann").ask(pb::CreateGuildReq{"铁壁", "欢迎", 1});
    TestClient(server.port(), Player::usualAccount).ask(pb::CreateGuildReq{"常胜军", "欢迎", 1});
    player->logIn();
    open();
    EXPECT_THAT(rows(),
                ElementsAre("Rank/1|ann|铁壁|400", "*Rank/2|常胜将军|常胜军|300", "Rank/3|bob||250", "4|cid||100"));
    EXPECT_EQ(read(*screen().MyRank_item), "*Rank/2|常胜将军|常胜军|300");
    EXPECT_EQ(screen().MyReward_txt->text, "120");

    tap(screen().armyToggle);
    EXPECT_EQ(screen().numTitle_txt->text, "兵种等级");
    // cid's card was set to level 4 and is expected to read 5, one above the stored number.
    EXPECT_EQ(rows().front(), "Rank/1|cid||5");
    EXPECT_EQ(read(*screen().MyRank_item), "*4|常胜将军|常胜军|2");
    EXPECT_EQ(screen().MyReward_txt->text, "0");

    tap(screen().unionToggle);
    // Each guild has just its founder, so 400 and 300 are the founders' own scores.
    EXPECT_THAT(rows(), ElementsAre("Rank/1|铁壁|400|3", "*Rank/2|常胜军|300|2"));
    EXPECT_EQ(read(*screen().MyRank_item), "*2|常胜军|300|2");
    tap(screen().RankItems[0]);
    EXPECT_FALSE(uiHub().player_Gui->isShown());

    tap(screen().back_Btn);
    // Reopening after the guild tab must land on the score tab again, which the column title
    // proves.
    open();
    EXPECT_EQ(screen().numTitle_txt->text, "战斗积分");
    tap(screen().RankItems[2]->infoBtn);
    EXPECT_THAT(player->texts(uiHub().player_Gui), testing::Contains("bob"));
    player->press(Key::Escape);
    EXPECT_FALSE(uiHub().player_Gui->isShown());
    EXPECT_TRUE(screen().isShown());
}

TEST_F(RankingJourney, OnlyANewNameFetchesTheListsAgain) {
    StandInServer& server = prepare();
    player->logIn();
    // The rivals arrive after login, so opening the screen still shows the player alone with score
    // 0.
    addRivals(server);
    open();
    EXPECT_THAT(rows(), ElementsAre("*Rank/1|常胜将军||0"));
    EXPECT_FALSE(player->shown(screen().unionToggle)) << "there is no guild";

    tap(screen().back_Btn);
    uiHub().netManager->ChangePlayerNameReq("新名字");
    player->settle();
    open();
    EXPECT_THAT(rows(), ElementsAre("Rank/1|ann||400", "*Rank/2|新名字||300", "Rank/3|bob||250", "4|cid||100"));
}

TEST_F(RankingJourney, CopesWithMissingPlacesAndLists) {
    StandInServer& server = prepare();
    TestClient(server.port(), "ann").ask(pb::CreateGuildReq{"铁壁", "欢迎", 1});
    player->logIn();
    // A Rank of 0 stands for no place and must read 未上榜; the emptied second entry must hide the
    // player's own row.
    screen().MyPlayerInfo[0].Rank = 0;
    screen().MyPlayerInfo[1] = {};
    open();
    EXPECT_EQ(read(*screen().MyRank_item), "*未上榜|常胜将军||0");
    for (const Ref<Toggle>& tab : {screen().armyToggle, screen().unionToggle}) {
        tap(tab);
        EXPECT_FALSE(rows().empty());
        EXPECT_FALSE(player->shown(screen().MyRank_item));
    }

    // Just the first list remains, so the army tab has no data behind it and must draw no rows
    // instead of reading past the end.
    screen().playerInfo.resize(1);
    tap(screen().armyToggle);
    EXPECT_THAT(rows(), ElementsAre());
}

TEST_F(RankingJourney, TheBoardOfWinsAndLossesLeadsBackToTheLobby) {
    prepare();
    player->logIn();
    auto& board = instantiate(world().loadTemplate("lobby/LeaderBoard_Gui")).require<LeaderBoard_Gui>();
    // The first argument counts from zero: index 1 fills panels[1], which is titled as second
    // place.
    board.showRecord(1, 12, 7);
    uiHub().OpenPanel(*uiHub().main_Gui, board);
    player->settle();
    EXPECT_THAT(player->texts(board.panels[1]), testing::ElementsAre("第2名", "胜", "12", "负", "7"));
    tap(board.back_Btn);
    EXPECT_FALSE(board.isShown());
    EXPECT_TRUE(uiHub().main_Gui->isShown());
}

TEST(RankingCalculations, UpsetsAndNewcomersMoveTheRatingMost) {
    // The figures fit an Elo update with a factor that shrinks as the third argument grows. Even
    // players expect 0.5: 1000 + 60 × 0.5 = 1030 at 0, and 1000 − 42.5 × 0.5 = 978.75 at 10.
    // Against 1400 the expectation is 1/11: 1000 + 25 × 10/11 ≈ 1022.73 at 500, and 1000 − 25/11 ≈
    // 997.73 at 20.
    EXPECT_FLOAT_EQ(RankingCalculations::afterWin(1000, 1000, 0), 1030);
    EXPECT_FLOAT_EQ(RankingCalculations::afterLoss(1000, 1000, 10), 978.75f);
    EXPECT_NEAR(RankingCalculations::afterWin(1000, 1400, 500), 1022.73f, 0.01f);
    EXPECT_NEAR(RankingCalculations::afterLoss(1000, 1400, 20), 997.73f, 0.01f);
}

}  // namespace
}  // namespace vexa
