// The four chest slots, of which one unlocks at a time, and the chests bought in the shop.
#include <algorithm>
#include <cmath>

#include "net/protocol/ProgressMessages.h"
#include "net/protocol/ShopMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// Runs a chest from its slot to its rewards. A chest goes into the first free slot, has its
// unlocking started, may have the wait halved, and is opened once ready or at once for diamonds.
// The chest table holds all of this state, and the other steps read it through chestsOf. Chests
// held as props take no slot: they are opened directly, or sent back by mail.
constexpr int slotCount = 4;
constexpr int locked = 1;
constexpr int unlocking = 2;  // Also once it is ready.
constexpr int startOrOpen = 1;
constexpr int openForDiamonds = 3;

std::vector<pb::PlayerTreasureInfo> chestsOf(const Player& player) {
    std::vector<pb::PlayerTreasureInfo> chests;
    for (const auto& row : player.store.rows(
             "SELECT slot, kind, ready, started, videosLeft FROM chest WHERE player = ? ORDER BY slot", {player.id})) {
        chests.push_back({.Location = row.integer(0),
                          .propId = row.integer(1),
                          .Status = row.wide(2) == 0 ? locked : unlocking,
                          .expectedTime = row.wide(2),
                          .startTime = row.wide(3),
                          .reduceCount = row.integer(4)});
    }
    return chests;
}

pb::PlayerTreasureInfo chestIn(const Player& player, int slot) {
    for (const pb::PlayerTreasureInfo& chest : chestsOf(player)) {
        if (chest.Location == slot) return chest;
    }
    throw Refusal(Reason::NoChest);
}

/// In single precision and in tenths, exactly as the client works out the price that it shows.
int priceToOpen(const ClientBoxInfo& kind, Time remaining) {
    // The clamp makes a chest that is past its time cost 0. With 80 of 180 minutes left and a
    // price of 30, the share of 0.44 is rounded up to 0.5 and the price is 15. Working in double
    // could round some shares differently.
    const float share = std::clamp(float(remaining) / float(kind.unlockTime * minute), 0.F, 1.F);
    return int(std::ceil(std::ceil(share * 10) / 10 * float(kind.price)));
}

Time startUnlocking(Player& player, const pb::PlayerTreasureInfo& chest) {
    // A chest that is ready but not yet opened still has this status, so it too blocks the next
    // one until it is opened.
    require(std::ranges::count(chestsOf(player), unlocking, &pb::PlayerTreasureInfo::Status) == 0, Reason::ChestBusy);
    const Time ready = player.realm.now + player.tables.chest(chest.propId).unlockTime * minute;
    player.store.run("UPDATE chest SET started = ?, ready = ? WHERE player = ? AND slot = ?",
                     {player.realm.now, ready, player.id, chest.Location});
    return ready;
}

}  // namespace

bool addChest(Player& player, int chestId) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        // A taken slot makes the insert do nothing and report no row, and the loop tries the next.
        // When all four are taken the result is false and no chest is added.
        if (player.store.run("INSERT OR IGNORE INTO chest (player, slot, kind, videosLeft) VALUES (?, ?, ?, ?)",
                             {player.id, slot, chestId, player.tables.players.chestVideos})) {
            return true;
        }
    }
    return false;
}

void halveChestWait(Player& player, int slot) {
    const pb::PlayerTreasureInfo chest = chestIn(player, slot);
    require(chest.Status == unlocking, Reason::ChestNotStarted);
    // With 60 minutes left, one video leaves 30 and the next 15, until the chest's videos are used
    // up.
    require(chest.reduceCount > 0, Reason::NoVideoLeft);
    // The offer's dialog promises that a small chest opens at once.
    const Time wait = chest.propId == int(Treasure::Small) ? 0 : (chest.expectedTime - player.realm.now) / 2;
    // Ready by the client's copy of the clock too, which runs up to a second or two behind.
    const Time ready = wait > 0 ? player.realm.now + wait : player.realm.now - minute;
    player.store.run("UPDATE chest SET ready = ?, videosLeft = videosLeft - 1 WHERE player = ? AND slot = ?",
                     {ready, player.id, slot});
}

void mailUnopenedChests(Player& player) {
    Letter letter = player.tables.texts.unopenedChests;
    for (const auto& [id, kind] : player.tables.chests) {
        if (const int held = player.count(id); held > 0) {
            // Taken from the player before the letter goes out, so that the chests are not both
            // held and attached.
            player.pay({id, held});
            letter.attachments.push_back({id, held});
        }
    }
    if (!letter.attachments.empty()) sendMail(player, letter);
}

pb::GetPlayerTreasureQueueResp answer(Player& me, const pb::GetPlayerTreasureQueueReq&) {
    return {chestsOf(me)};
}

pb::OpenPlayerTreasureResp answer(Player& me, const pb::OpenPlayerTreasureReq& request) {
    require(request.Type == startOrOpen || request.Type == openForDiamonds, Reason::BadRequest);
    const pb::PlayerTreasureInfo chest = chestIn(me, request.Location);
    const ClientBoxInfo& kind = me.tables.chest(chest.propId);
    // A chest that was never started counts as having its whole time left, so opening it for
    // diamonds costs the full price. That way also works while another chest is unlocking.
    const Time remaining = chest.Status == locked ? kind.unlockTime * minute : chest.expectedTime - me.realm.now;
    if (request.Type == openForDiamonds) {
        me.pay({diamondId, priceToOpen(kind, remaining)});
    } else if (chest.Status == locked) {
        // Starting ends here; only the ways that open the chest reach the delete and the rewards
        // below.
        return {.exceptedTime = startUnlocking(me, chest)};
    } else {
        require(remaining <= 0, Reason::ChestNotReady);
    }
    me.store.run("DELETE FROM chest WHERE player = ? AND slot = ?", {me.id, chest.Location});
    return {.Rewards = me.grant({{chest.propId, 1}})};
}

pb::OpenShopTreasureResp answer(Player& me, const pb::OpenShopTreasureReq& request) {
    // Without this test the request could name any prop to be paid and granted.
    require(isTreasureId(request.propId), Reason::BadRequest);
    me.pay({request.propId, 1});
    return {me.grant({{request.propId, 1}})};
}

}  // namespace vexa::server
