/*
 * Fills the result screen in two stages. `SetGameOver` sets the ground, stars, button face and
 * effect from the mode and the result, and sends the reports; `ReflashReward`, `ReflashRecard` and
 * `OpenTrophies` add what comes later. `Show` has to run before `SetGameOver`, because it hides
 * the panel that the latter opens. Rows copied from templates are kept in `gifts`, which both
 * `Show` and `Close` empty.
 */
#include "battle/result/GameOver_Gui.h"

#include <fmt/core.h>

#include "battle/result/ResultEffects.h"
#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Account.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "net/NetManager.h"
#include "net/match/MultiplayerController.h"
#include "setup/Level_Manager.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/host/ADManger.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"
#include "ui/widgets/DIYnumber.h"
#include "ui/widgets/GameName.h"

namespace vexa {

VEXA_COMPONENT(GameOver_Gui, thisRect, resultsRect, EffectsAni, ResultPanel, WinLight, Ground_Level, Ground_Multiplayer,
               Ground_Custom, stars, badge, starSockets, ReWardGroup_Level, ReWardGroup_Multiplayer, ReCardTitle,
               ReCardGroup, RecardItem, Code, Ranking_Text, Rank_now, scorePending, restart_Btn, menu_Btn, report_Btn,
               ad_Btn, nextLvL_image, playAgain_image, Continue_image, FailPopPanel, battleCompletedCanvasGroup);

namespace {

constexpr int cheatingReport = 10;

// The buttons stand under whatever the panel holds, as a pair or in three places.
constexpr float belowResult = -87, belowRewards = -187, belowCards = -250;
constexpr float pairOffset = 84, trioOffset = 143;

// Shows the first `num` marks and hides the rest: with 2 of 3, marks 0 and 1 show and mark 2 does
// not. Zero hides them all.
void SetStars(const std::vector<Ref<GameObject>>& marks, int num) {
    for (int k = 0; k < int(marks.size()); ++k) marks[k]->setActive(k < num);
}

void showNumber(DIYnumber& number, std::string digits, bool fallen = false) {
    number.num = std::move(digits);
    number.Gary = fallen;
    number.SetNumber();
}

void askToReportOpponent() {
    // Both ids are read before the question opens and captured by value, so a later yes reports
    // the opponent of this moment.
    const std::int64_t opponent = uiHub().netManager->GetEnemyID(), room = uiHub().netManager->GetRoomID();
    log::debug("{}-----{}", opponent, room);
    uiHub().message_Gui->OpenYesNoMessage("是否举报玩家使用作弊器", [=] {
        uiHub().netManager->messageTipOffReq(opponent, cheatingReport, std::to_string(room));
    });
    log::debug("举报按钮点击了一下");
}

}  // namespace

void GameOver_Gui::onStart() {
    // The click does the same whichever of the three faces the button wears.
    bindClick(*restart_Btn, [] { uiHub().Restart(); });
    bindClick(*menu_Btn, [] { uiHub().MainMenu(); });
    report_Btn->onClick.add(askToReportOpponent);
    ad_Btn->onClick.add([] { uiHub().adManger->Video(RewardType::more_coin); });
}

void GameOver_Gui::Show() {
    ResultPanel->setActive(false);
    BaseManager::Show();
    // Answers that came while the screen was closed belong to no result.
    clearGifts();
    // `placeButtons` reads the active flags of the card and reward groups, so one left open by the
    // last result would push the buttons down.
    for (GameObject* part : {ReCardTitle, ReCardGroup, ReWardGroup_Level, ReWardGroup_Multiplayer, WinLight}) {
        part->setActive(false);
    }
    FailPopPanel->setActive(false);
    ad_Btn->object().setActive(false);
}

void GameOver_Gui::Close() {
    interfaceSounds().MenuBack();
    EffectsAni->play(ResultEffect::None);
    ResultPanel->setActive(false);
    BaseManager::Close();
    clearGifts();
}

void GameOver_Gui::SetGameOver(BattleResult tempResult) {
    Level_Manager& levels = *uiHub().level_Manager;
    levels.battleResult = tempResult;
    ChangeGround(levels.gameMode);
    starSockets->setActive(levels.gameMode == GameMode::Levels && tempResult == BattleResult::Win);
    switch (levels.gameMode) {
        case GameMode::Levels: showLevelResult(tempResult); break;
        case GameMode::Custom: showSandboxResult(tempResult); break;
        case GameMode::Multiplayer: showMatchResult(tempResult); break;
        // These modes leave the panel hidden and skip the button layout.
        case GameMode::None:
        case GameMode::Tutorial: return;
    }
    ResultPanel->setActive(true);
    placeButtons();
}

void GameOver_Gui::showLevelResult(BattleResult result) {
    // A draw counts as a lost level.
    if (result != BattleResult::Win) {
        SetStars(stars, 0);
        showFace(*playAgain_image);
        EffectsAni->play(ResultEffect::LevelLost);
        return showOfferOnce(isFirstLevelFail);
    }

    Level_Manager& levels = *uiHub().level_Manager;
    // One reading serves both the screen and the upload, so the two agree.
    const int earned = levels.getStars(true);
    levels.ResetArmyUsedValues();
    WinLight->setActive(true);
    SetStars(stars, earned);
    showFace(*nextLvL_image);
    EffectsAni->play(ResultEffect::LevelWon);
    const LevelValues& level = levels.currentLevel();
    uiHub().netManager->uploadPlayerGameLevelGradeReq(level.Unit, level.number(), earned);
}

void GameOver_Gui::showSandboxResult(BattleResult result) {
    showFace(*playAgain_image);
    EffectsAni->play(result == BattleResult::Win    ? ResultEffect::SandboxWon
                     : result == BattleResult::Draw ? ResultEffect::SandboxDrawn
                                                    : ResultEffect::SandboxLost);
}

// A report carries the stars of the winner's army.
void GameOver_Gui::showMatchResult(BattleResult result) {
    const Ui_Manager& hub = uiHub();
    const bool won = result == BattleResult::Win, lost = result == BattleResult::Defeat;
    // `won` picks the army whose stars are read. After a defeat the number goes into the report
    // while the badge stays empty; after a draw it is not used.
    const int winnersStars = hub.level_Manager->getStars(won);
    pvpResult = result;
    hub.netManager->getPlayerAdvertisementInfoReq();

    WinLight->setActive(won);
    SetStars(badge, won ? winnersStars : 0);
    showFace(lost ? *playAgain_image : *Continue_image);
    // A draw starts with the plus sign, which stays unless `OpenTrophies` brings a change other
    // than 0.
    Code->setSprite(lost ? "DIYNum/-" : "DIYNum/+");
    if (won) {
        hub.multiplayerController->Send_Won(winnersStars);
        EffectsAni->play(ResultEffect::MatchWon);
    } else if (lost) {
        hub.multiplayerController->Send_Lost(winnersStars);
        EffectsAni->play(ResultEffect::MatchLost);
        showOfferOnce(isFirstMultiFail);
    } else {
        hub.multiplayerController->Send_Draw();
        EffectsAni->play(ResultEffect::MatchDrawn);
    }
}

void GameOver_Gui::showOfferOnce(bool& shownBefore) {
    // `exchange` sets the flag and returns its old value, so the first call opens the panel and
    // later ones close it. The flags passed in are static and outlive the screen.
    FailPopPanel->setActive(!std::exchange(shownBefore, true));
}

void GameOver_Gui::showFace(const GameObject& face) {
    // Compares addresses, so `face` must be one of these three objects; an equal copy would hide
    // them all.
    for (GameObject* each : {nextLvL_image, playAgain_image, Continue_image}) each->setActive(each == &face);
}

void GameOver_Gui::ChangeGround(GameMode mode) {
    const bool online = mode == GameMode::Multiplayer;
    Ground_Level->setActive(mode == GameMode::Levels);
    Ground_Custom->setActive(mode == GameMode::Custom);
    Ground_Multiplayer->setActive(online);
    report_Btn->object().setActive(online);
    // A match that was settled before its battle ended here has its score already.
    const bool pending = uiHub().multiplayerController->inMatch();
    // The placeholder and the score take turns; `OpenTrophies` swaps them once the score arrives.
    scorePending->setActive(pending);
    Rank_now->object().parent()->setActive(!pending);
}

void GameOver_Gui::placeButtons() {
    // Cards outrank rewards, as they need the lowest buttons. A level without either gives y = -87
    // and no report button, so restart stands at 84 and menu at -84. An online result at the same
    // height needs three places: report at -143, menu at 0, restart at 143.
    const bool hasRewards = ReWardGroup_Level->activeSelf() || ReWardGroup_Multiplayer->activeSelf();
    const float y = ReCardGroup->activeSelf() ? belowCards : hasRewards ? belowRewards : belowResult;
    const bool canReport = report_Btn->object().activeSelf(), pair = y == belowResult && !canReport;
    pair ? SetButtonPos(0, pairOffset, -pairOffset, y) : SetButtonPos(-trioOffset, trioOffset, 0, y);

    // Keep what is shown in the middle of the screen.
    GameObject& row = *menu_Btn->object().parent();
    const float halfScale = row.localScale().x / 2;
    // With three places but no report button, only 0 and 143 are filled. At a row scale of 1 the
    // row moves by -71.5, which puts the two at -71.5 and 71.5.
    row.setLocalPosition({pair || canReport ? 0 : -trioOffset * halfScale, row.localPosition().y, 0});
    // Lowers the whole panel by half the height that missing cards leave free: at scale 1, (-250 +
    // 87) / 2 = -81.5 for a bare result, and 0 with cards.
    thisRect->setLocalPosition({0, (belowCards - y) * halfScale, 0});
}

void GameOver_Gui::SetButtonPos(float x1, float x2, float x3, float y) {
    report_Btn->object().setLocalPosition({x1, y, 0});
    restart_Btn->object().setLocalPosition({x2, y, 0});
    menu_Btn->object().setLocalPosition({x3, y, 0});
}

void GameOver_Gui::ReflashReward(const std::vector<pb::Prop>& props) {
    const GameMode mode = uiHub().level_Manager->gameMode;
    // Without rewards, or in a mode that has no group for them, the layout stays as it is.
    if (props.empty() || (mode != GameMode::Levels && mode != GameMode::Multiplayer)) return;
    GameObject& group = mode == GameMode::Levels ? *ReWardGroup_Level : *ReWardGroup_Multiplayer;
    group.setActive(true);
    const GameObject& rowTemplate = group.at("RewardItem1");
    for (std::size_t k = 0; k < props.size(); ++k) {
        const pb::Prop& prop = props[k];
        const GameObject& row = addGift(rowTemplate, "RewardItem", k);
        showProp(row.at<Image>("ReWard"), row.at<Image>("Around"), prop);
        row.at<Text>("Mark/Num").text = fmt::format("{} {}", GameName::GetPropName(prop.Id), *prop.Num);
    }
    // The group is active only now, so the buttons placed by `SetGameOver` have to move down.
    placeButtons();
}

void GameOver_Gui::ReflashRecard(const std::vector<int>& imgid) {
    for (std::size_t k = 0; k < imgid.size(); ++k) {
        const ArmyInspector* kind = uiHub().level_Manager->getArmyInspector(imgid[k]);
        // Unknown kinds are skipped before the title and the group are shown, so a list with no
        // known kind leaves both hidden.
        if (!kind) continue;
        ReCardTitle->setActive(true);
        ReCardGroup->setActive(true);
        const std::string frame = qualityFrame(kind->type + 1);
        log::debug("解锁框：{}", frame);
        const GameObject& row = addGift(*RecardItem, "RecardItem", k);
        row.at<Image>("ReCard").setSprite(propIcon(imgid[k]));
        row.at<Image>("Around").setSprite(frame);
    }
    placeButtons();
}

void GameOver_Gui::OpenTrophies(int trophies) {
    // The change is measured against the stored score, so this must come before `SaveRanking`.
    // With 1200 stored and 1185 arriving it is -15, shown as 15 with the minus sign. Widening
    // first keeps the subtraction from overflowing an int.
    const std::int64_t change = std::int64_t(trophies) - LocalStore_Account::LoadRanking();
    scorePending->setActive(false);
    Rank_now->object().parent()->setActive(true);
    showNumber(*Rank_now, std::to_string(trophies));
    showNumber(*Ranking_Text, std::to_string(std::abs(change)), change < 0);
    // The server's verdict holds, should it differ from this device's.
    if (change != 0) Code->setSprite(change < 0 ? "DIYNum/-" : "DIYNum/+");
    LocalStore_Account::SaveRanking(trophies);
    preferences().save();
}

GameObject& GameOver_Gui::addGift(const GameObject& rowTemplate, const char* name, std::size_t index) {
    // The result refers to the row itself, not to its slot in `gifts`, so it outlasts the list's
    // growth, but not `clearGifts`.
    return *gifts.emplace_back(addRow(rowTemplate, name + std::to_string(index)));
}

void GameOver_Gui::clearGifts() {
    for (const Ref<GameObject>& gift : gifts) gift->destroy();
    gifts.clear();
}

}  // namespace vexa
