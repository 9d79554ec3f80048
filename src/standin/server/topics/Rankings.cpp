// The rankings of players and guilds. A player list always holds its asker, and so is never empty.
#include "net/protocol/RankingMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// These numbers are the client's rankType and also appear in the CASE of the query below, so all
// three must change together.
enum class Ranking { Score = 1, CardLevels, Diamonds, Coins };

constexpr int listLength = 50;

/// The first rows of a ranking and the player's own, as: place, id, name, guild name, value.
std::vector<Store::Row> standings(const Player& player, Ranking ranking, int length) {
    // Ties go to the lower id, and row_number gives each player a place of their own. Players
    // marked isNew are left out unless they are the asker. With a length of 50, a player in place
    // 73 gets 51 rows, one in place 12 gets 50, and a length of 0 leaves just the player's own.
    return player.store.rows(
        "WITH valued AS (SELECT id, name, guild, CASE ?1 WHEN 1 THEN score"
        "    WHEN 2 THEN (SELECT sum(level) FROM card WHERE card.player = player.id)"
        "    ELSE ifnull((SELECT count FROM prop WHERE prop.player = player.id AND prop.id = ?2), 0) END AS value"
        "  FROM player WHERE NOT isNew OR id = ?3),"
        "placed AS (SELECT row_number() OVER (ORDER BY value DESC, id) AS place, * FROM valued) "
        "SELECT place, placed.id, placed.name, guild.name, value FROM placed LEFT JOIN guild ON guild.id = "
        "placed.guild "
        "WHERE place <= ?4 OR placed.id = ?3 ORDER BY place",
        {int(ranking), ranking == Ranking::Diamonds ? diamondId : coinId, player.id, length});
}

// The bands must be sorted by upTo, as the first that reaches the place wins: with bands up to 1,
// 3 and 10, place 2 gets the second and place 11 nothing. A value of zero earns nothing, whatever
// the place.
Items rewardOfPlace(const Tables& tables, const Store::Row& standing) {
    if (standing.integer(4) == 0) return {};
    for (const PlaceReward& band : tables.rewards.places) {
        if (standing.integer(0) <= band.upTo) return band.rewards;
    }
    return {};
}

}  // namespace

void payPlaceReward(Player& player) {
    const int month = monthOf(player.realm.now);
    const std::int64_t lastMonth = player.get(Tally::PlaceRewardMonth);
    if (lastMonth >= month) return;
    // Noted before anything is sent, so later calls in the same month return above. A player with
    // no month noted yet only has it recorded and waits for the next one.
    player.set(Tally::PlaceRewardMonth, month);
    if (lastMonth == 0) return;

    // The place is the one held at the time of this call. The player's own row is always present,
    // so front() has something to return.
    const Store::Row standing = standings(player, Ranking::Score, 0).front();
    // A copy, since the text is filled in for this player and the template must stay as it is.
    Letter letter = player.tables.texts.placeReward;
    letter.text = filled(letter.text, std::to_string(standing.integer(0)));
    letter.attachments = rewardOfPlace(player.tables, standing);
    if (!letter.attachments.empty()) sendMail(player, letter);
}

pb::GetPlayerRankListResp answer(Player& me, const pb::GetPlayerRankListReq& request) {
    const auto ranking = Ranking(request.rankType);
    // The enum has int beneath it, so it can hold any number the client sends, and the range can
    // be checked after the conversion.
    require(ranking >= Ranking::Score && ranking <= Ranking::Coins, Reason::BadRequest);
    pb::GetPlayerRankListResp reply;
    for (const auto& row : standings(me, ranking, listLength)) {
        pb::PlayerRankInfo entry{row.integer(0), row.wide(1), row.text(2), row.text(3), row.integer(4)};
        if (ranking == Ranking::Score) entry.Rewards = me.tables.toProps(rewardOfPlace(me.tables, row));
        // The asker's row may lie beyond the list; then it appears only as rankInfo.
        if (entry.playerId == me.id) reply.rankInfo = entry;
        if (entry.Rank <= listLength) reply.rankLists.push_back(entry);
    }
    return reply;
}

pb::GetGuildRankListResp answer(Player& me, const pb::GetGuildRankListReq&) {
    const std::int64_t own = membershipOf(me).guild;
    pb::GetGuildRankListResp reply;
    int place = 0;
    // Guilds are ordered by total score, then total card levels, then id. All are read, not just
    // the first 50, because the player's own may come later. The join leaves out guilds without
    // players.
    for (const auto& row : me.store.rows(
             "SELECT guild.id, guild.name, sum(score), sum((SELECT sum(level) FROM card WHERE card.player = "
             "player.id)) "
             "FROM guild JOIN player ON player.guild = guild.id GROUP BY guild.id ORDER BY 3 DESC, 4 DESC, 1")) {
        const pb::GuildRankInfo entry{++place, row.wide(0), row.text(1), row.integer(2), row.integer(3)};
        if (entry.guildId == own) reply.rankInfo = entry;
        if (place <= listLength) reply.rankLists.push_back(entry);
    }
    return reply;
}

}  // namespace vexa::server
