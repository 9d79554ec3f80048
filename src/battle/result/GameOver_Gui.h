// The result screen. It shows how a battle ended, tells the server what that must know, and fills in the answers as
// they arrive: the rewards, the new cards and the ranking score.
#pragma once

#include <vector>

#include "battle/controller/BattleResult.h"
#include "net/protocol/Forward.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

enum class GameMode;

class Button;
class DIYnumber;
class Image;
class ResultEffects;

class GameOver_Gui : public BaseManager {
public:
    /// The hub moves these two when the screen opens.
    Ref<GameObject> thisRect, resultsRect;
    /// A banner that may come before the results; this screen has none.
    Ref<CanvasGroup> battleCompletedCanvasGroup;
    Ref<ResultEffects> EffectsAni;
    Ref<GameObject> ResultPanel, WinLight;
    Ref<GameObject> Ground_Level, Ground_Multiplayer, Ground_Custom;
    std::vector<Ref<GameObject>> stars, badge;
    /// The grey places of the stars that a win did not earn.
    Ref<GameObject> starSockets;

    /// Each holds the template "RewardItem1".
    Ref<GameObject> ReWardGroup_Level, ReWardGroup_Multiplayer;
    Ref<GameObject> ReCardTitle, ReCardGroup, RecardItem;

    /// The sign and size of the score's change, and the new score.
    Ref<Image> Code;
    Ref<DIYnumber> Ranking_Text, Rank_now;
    /// Stands in for the score until the server has settled the match.
    Ref<GameObject> scorePending;

    Ref<Button> restart_Btn, menu_Btn, report_Btn, ad_Btn;
    /// The faces of the restart button.
    Ref<GameObject> nextLvL_image, playAgain_image, Continue_image;
    Ref<GameObject> FailPopPanel;

    /// Of the last online battle.
    BattleResult pvpResult = BattleResult::Draw;
    /// Whether this run of the program has shown a lost level, and a lost match.
    static inline bool isFirstLevelFail = false, isFirstMultiFail = false;

    void onStart() override;
    void Show() override;
    void Close() override;

    void SetGameOver(BattleResult tempResult);
    void ReflashReward(const std::vector<pb::Prop>& props);
    /// Lists newly unlocked cards by their kinds.
    void ReflashRecard(const std::vector<int>& imgid);
    /// Shows and stores the new ranking score.
    void OpenTrophies(int trophies);

private:
    void showLevelResult(BattleResult result);
    void showSandboxResult(BattleResult result);
    void showMatchResult(BattleResult result);
    void showOfferOnce(bool& shownBefore);
    void showFace(const GameObject& face);
    void ChangeGround(GameMode mode);
    void SetButtonPos(float x1, float x2, float x3, float y);
    void placeButtons();
    GameObject& addGift(const GameObject& rowTemplate, const char* name, std::size_t index);
    void clearGifts();

    std::vector<Ref<GameObject>> gifts;
};

}  // namespace vexa
