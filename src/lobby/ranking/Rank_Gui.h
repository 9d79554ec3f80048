// The rankings: players by battle score and by unit level, and guilds. The lists are fetched at login and after a
// change of name; showing the screen or switching tabs only redraws them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "net/protocol/LobbyRecords.h"
#include "ui/hub/BaseManager.h"

namespace vexa {

class Button;
class RankItem_Gui;
class ScrollRect;
class Text;
class Toggle;

class Rank_Gui : public BaseManager {
public:
    /// For players, the index of the list: the server's rank type - 1.
    enum class RankType { score, level, dimmond, gold, union_ };

    std::vector<std::vector<pb::PlayerRankInfo>> playerInfo;
    std::vector<pb::PlayerRankInfo> MyPlayerInfo;
    std::vector<pb::GuildRankInfo> GuildInfo;
    std::optional<pb::GuildRankInfo> MyGuildInfo = pb::GuildRankInfo{};
    RankType rankType = RankType::score;
    std::vector<Ref<RankItem_Gui>> RankItems;

    Ref<Button> back_Btn;
    Ref<Toggle> rankToggle, armyToggle, unionToggle;
    Ref<Text> rankTitle_txt, nickTitle_txt, unionTitle_txt, numTitle_txt, MyReward_txt;
    Ref<ScrollRect> list;
    Ref<RankItem_Gui> rank_item, MyRank_item;
    Sprite ToggleClickSp, ToggleUnClickSp, OtherBg, MyBg, Rank1, Rank2, Rank3;
    Color ToggleClickColor, ToggleUnClickColor;
    /// Row tints, fading from the first place to all after the third.
    Color a100, a75, a50, a25;

    void onCreate() override;
    void onEnable() override;
    void Show() override;

    /// `numTitle` heads the last column of a player list.
    void refreshRank(const std::string& numTitle);

private:
    void bindTab(Toggle& tab, RankType type);
    void paintTab(const Toggle& tab) const;
    void lateEnable() const;
    void drawPlayers();
    void drawGuilds();
    RankItem_Gui& addItem(int rank, bool isMine);
    void showOwnRow(const std::vector<pb::Prop>& rewards) const;
    void setColor(const RankItem_Gui& row, int rank) const;
    void markAsMine(const RankItem_Gui& row) const;
};

}  // namespace vexa
