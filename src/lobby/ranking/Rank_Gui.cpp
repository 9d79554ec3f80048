/*
 * Draws one of three rankings from lists kept in public fields, plus the viewer's own row. A tab
 * change sets rankType and calls refreshRank, which resets the shared widgets, lets drawPlayers or
 * drawGuilds add the rows, and then marks the own row. The order matters, because later steps
 * overwrite tints and texts that earlier ones set.
 */
#include "lobby/ranking/Rank_Gui.h"

#include "data/store/LocalStore_Account.h"
#include "data/store/LocalStore_Saves.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "lobby/profile/PlayerInfo_Gui.h"
#include "lobby/ranking/RankItem_Gui.h"
#include "net/NetManager.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/widgets/Bindings.h"

namespace vexa {
namespace {

constexpr float firstTabDelay = 0.1f;
constexpr int placesWithBadge = 3;

void fill(const RankItem_Gui& row, const pb::PlayerRankInfo& player) {
    row.test1->text = std::to_string(player.Rank);
    row.test2->text = player.nickName;
    row.test3->text = *player.guildName;
    row.test4->text = std::to_string(player.rankValue);
}

void fill(const RankItem_Gui& row, const pb::GuildRankInfo& guild) {
    row.test1->text = std::to_string(guild.Rank);
    row.test2->text = guild.guildName;
    row.test3->text = std::to_string(guild.rankValue);
    row.test4->text = std::to_string(guild.totalLevel);
}

// The badge takes the place of the number, so exactly one of the two is switched on.
void showBadge(const RankItem_Gui& row, bool shown) {
    row.rankimg->object().setActive(shown);
    row.test1->object().setActive(!shown);
}

Text& labelOf(const Toggle& tab) {
    return tab.object().at<Text>("Text");
}

}  // namespace

VEXA_COMPONENT(RankItem_Gui, test1, test2, test3, test4, rankimg, bgimg, infoBtn);
VEXA_COMPONENT(Rank_Gui, back_Btn, rankToggle, armyToggle, unionToggle, rankTitle_txt, nickTitle_txt, unionTitle_txt,
               numTitle_txt, MyReward_txt, list, rank_item, MyRank_item, ToggleClickSp, ToggleUnClickSp, OtherBg, MyBg,
               Rank1, Rank2, Rank3, ToggleClickColor, ToggleUnClickColor, a100, a75, a50, a25);

void Rank_Gui::onCreate() {
    bindBack(*back_Btn, [this] {
        Close();
        uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::CanQuit);
    });
    bindTab(*rankToggle, RankType::score);
    bindTab(*armyToggle, RankType::level);
    bindTab(*unionToggle, RankType::union_);
}

void Rank_Gui::onEnable() {
    rankToggle->setOn(true);
}

void Rank_Gui::Show() {
    BaseManager::Show();
    refreshRank("战斗积分");
    // If score is the current ranking by then, the tab's listener just repaints the tab and does
    // not draw the list again.
    invoke("lateEnable", firstTabDelay, [this] { lateEnable(); });
}

void Rank_Gui::lateEnable() const {
    rankToggle->setOn(true);
}

void Rank_Gui::bindTab(Toggle& tab, RankType type) {
    // The listener below runs on changes, so the starting look needs a call of its own.
    paintTab(tab);
    tab.onValueChanged.add([this, &tab, type](bool on) {
        paintTab(tab);
        // The tab being left reports here too. It has to be repainted, but must not redraw the
        // list, and neither must a tab whose ranking is already chosen.
        if (!on || rankType == type) return;
        rankType = type;
        // For players the tab's own label becomes the heading of the last column; for guilds
        // refreshRank ignores it.
        refreshRank(labelOf(tab).text);
    });
}

void Rank_Gui::paintTab(const Toggle& tab) const {
    tab.object().require<Image>().sprite = tab.isOn() ? ToggleClickSp : ToggleUnClickSp;
    labelOf(tab).color = tab.isOn() ? ToggleClickColor : ToggleUnClickColor;
}

void Rank_Gui::refreshRank(const std::string& numTitle) {
    const bool ofGuilds = rankType == RankType::union_;
    rankTitle_txt->text = "排行";
    nickTitle_txt->text = ofGuilds ? "联盟" : "昵称";
    unionTitle_txt->text = ofGuilds ? "联盟总积分" : "联盟";
    numTitle_txt->text = ofGuilds ? "成员兵种总等级" : numTitle;

    clearRows(RankItems);
    // The own row starts hidden, with its number instead of a badge. The draw step may leave early
    // without touching it, and a badge from the previous ranking would otherwise remain.
    MyRank_item->object().setActive(false);
    MyReward_txt->text = "0";
    showBadge(*MyRank_item, false);
    ofGuilds ? drawGuilds() : drawPlayers();
    // Comes after the drawing, since setColor may have given the own row the tint of its place.
    markAsMine(*MyRank_item);
    list->scrollToTop();
}

void Rank_Gui::drawPlayers() {
    const auto index = std::size_t(rankType);
    // Both lists must reach this type, score being 0 and level 1. Until they do, the ranking stays
    // empty and the own row hidden.
    if (index >= playerInfo.size() || index >= MyPlayerInfo.size()) return;
    for (const pb::PlayerRankInfo& player : playerInfo[index]) {
        const RankItem_Gui& row = addItem(player.Rank, player.playerId == LocalStore_Saves::LoadUserId());
        fill(row, player);
        // The id is copied into the handler, which therefore does not depend on the list entry
        // staying in place.
        row.infoBtn->onClick.set([id = player.playerId] {
            uiHub().netManager->getPlayerInfoReq(id);
            uiHub().player_Gui->Show();
            uiHub().SetWhichGuiIsOpen(WhichGuiIsOpen::PlayerInfo_Gui);
        });
    }

    const pb::PlayerRankInfo& own = MyPlayerInfo[index];
    // An entry with neither id nor name counts as absent, and the own row stays hidden. The logged
    // number is the server's rank type, one above the index.
    if (own.playerId == 0 && own.nickName.empty()) return log::warning("Ranking {} lacks the own row", index + 1);
    fill(*MyRank_item, own);
    // Rank 0 means unranked. This has to follow fill, which has just written the 0 into the same
    // text.
    if (own.Rank == 0) MyRank_item->test1->text = "未上榜";
    setColor(*MyRank_item, own.Rank);
    showOwnRow(own.Rewards);
}

void Rank_Gui::drawGuilds() {
    for (const pb::GuildRankInfo& guild : GuildInfo) {
        const RankItem_Gui& row = addItem(guild.Rank, guild.guildId == LocalStore_Account::LoadGuildID());
        fill(row, guild);
        row.infoBtn->object().setActive(false);
    }

    // Without a value the own row stays hidden, as refreshRank left it.
    if (!MyGuildInfo) return;
    fill(*MyRank_item, *MyGuildInfo);
    showOwnRow(MyGuildInfo->Rewards);
}

RankItem_Gui& Rank_Gui::addItem(int rank, bool isMine) {
    // Named by position from 0 rather than by rank, so two entries of equal rank still get
    // different names.
    auto& row = addRow(rank_item->object(), std::to_string(RankItems.size())).require<RankItem_Gui>();
    RankItems.emplace_back(&row);
    row.bgimg->sprite = OtherBg;
    setColor(row, rank);
    // Comes last, so that the viewer's row trades the tint of its place for a100. A badge set by
    // setColor stays.
    if (isMine) markAsMine(row);
    return row;
}

void Rank_Gui::showOwnRow(const std::vector<pb::Prop>& rewards) const {
    MyRank_item->object().setActive(true);
    // Just the first reward is shown. With none, the 0 written by refreshRank stands.
    if (!rewards.empty()) MyReward_txt->text = std::to_string(*rewards.front().Num);
}

void Rank_Gui::setColor(const RankItem_Gui& row, int rank) const {
    // Places start at 1. Leaving here for 0 and below also keeps rank - 1 inside the arrays
    // further down.
    if (rank <= 0) return;
    if (rank > placesWithBadge) {
        row.bgimg->color = a25;
        return;
    }
    // Rank 2 takes index 1, so tint a75 and badge Rank2. Rank 4 has already left with a25 and
    // keeps its number.
    const Color tints[placesWithBadge] = {a100, a75, a50};
    const Sprite badges[placesWithBadge] = {Rank1, Rank2, Rank3};
    row.bgimg->color = tints[rank - 1];
    row.rankimg->sprite = badges[rank - 1];
    showBadge(row, true);
}

void Rank_Gui::markAsMine(const RankItem_Gui& row) const {
    row.bgimg->sprite = MyBg;
    row.bgimg->color = a100;
}

}  // namespace vexa
