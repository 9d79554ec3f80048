// Pairs players into rooms and passes their requests to the room they are in.
#include <algorithm>

#include "net/protocol/MatchMessages.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

// The first room found is the only one, since entering a room begins with leaving the old one. The
// result is null for a player in no room.
Room* findRoom(const Player& player) {
    for (Room& room : player.realm.rooms) {
        if (room.holds(player.id)) return &room;
    }
    return nullptr;
}

// For requests that make sense only during a match; the others use findRoom and accept null.
Room& roomOf(const Player& player) {
    Room* room = findRoom(player);
    require(room != nullptr, Reason::NotInMatch);
    return *room;
}

}  // namespace

void leaveMatch(Player& player) {
    if (Room* room = findRoom(player)) room->leave(player.id);
}

void updateMatches(Realm& realm) {
    // Leaving a match does not erase the room; deserted rooms go here, before the update, so the
    // rest of a request can still use its Room reference.
    realm.rooms.remove_if(std::mem_fn(&Room::isDeserted));
    for (Room& room : realm.rooms) room.update();
}

pb::EnterRoomResp answer(Player& me, const pb::EnterRoomReq& request) {
    require(request.roomTypeId == Room::typeId, Reason::BadRequest);
    // Must come before the search, or the player could end up in two rooms.
    leaveMatch(me);
    std::list<Room>& rooms = me.realm.rooms;
    const auto waiting = std::ranges::find_if(rooms, &Room::wantsOpponent);
    // Joins the first room that wants an opponent, or else opens a new one at the end. A std::list
    // keeps references to its other rooms valid when it grows.
    return (waiting != rooms.end() ? *waiting : rooms.emplace_back(me.realm)).enter(me);
}

pb::ExitRoomResp answer(Player& me, const pb::ExitRoomReq&) {
    leaveMatch(me);
    return {};
}

pb::SetSoldierResp answer(Player& me, const pb::SetSoldierReq& request) {
    roomOf(me).place(me.id, request.soldierSetInfo);
    return {};
}

pb::CleanSoldierResp answer(Player& me, const pb::CleanSoldierReq& request) {
    roomOf(me).remove(me.id, request.armyId);
    return {};
}

pb::CleanRoundArmyResp answer(Player& me, const pb::CleanRoundArmyReq&) {
    roomOf(me).clear(me.id);
    return {};
}

pb::GamePrepareResp answer(Player& me, const pb::GamePrepareReq&) {
    // A client also declares ready when the server has started the battle for it, so this is never refused.
    if (Room* room = findRoom(me)) room->declareReady(me.id);
    return {};
}

pb::GameResultUploadResp answer(Player& me, const pb::GameResultUploadReq& request) {
    roomOf(me).report(me.id, {request.teamId, request.starCount});
    return {};
}

}  // namespace vexa::server
