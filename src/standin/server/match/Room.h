// One online match, from the first player's arrival to the settlement. Each device fights the battle itself; the room
// checks and relays the set-up, keeps the time, and sees to it that a match starts and settles whoever leaves.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "net/protocol/MatchRecords.h"
#include "standin/server/core/Calendar.h"
#include "standin/server/core/Outbox.h"

namespace vexa::server {

class Player;
struct Realm;

/// No stored player has this id.
inline constexpr PlayerId computerPlayerId = 1;

class Room {
public:
    static constexpr int typeId = 1;

    struct Result {
        int winningTeam = 0;  // 0 for a draw.
        int stars = 0;
    };

    explicit Room(Realm& realm);

    bool holds(PlayerId player) const;
    bool wantsOpponent() const { return phase_ == Phase::Waiting && !isDeserted(); }
    bool isDeserted() const;

    pb::EnterRoomResp enter(const Player& player);
    void leave(PlayerId player);
    void place(PlayerId player, const pb::SoldierSetInfo& unit);
    void remove(PlayerId player, int placementId);
    void clear(PlayerId player);
    void declareReady(PlayerId player);
    void report(PlayerId player, Result result);
    /// Does what has fallen due.
    void update();

private:
    enum class Phase { Waiting, Introduction, SetUp, Battle };

    struct Seat {
        int team = 0;
        pb::PlayerInGame member;
        /// A person who has neither left nor been settled. The computer finishes the set-up of any other seat.
        bool attended = false;
        bool ready = false;
        /// The price of each placed unit, by placement id.
        std::map<int, int> placed;
        /// What the computer has yet to place.
        std::deque<pb::SoldierSetInfo> plan;
    };

    Seat& seatOf(PlayerId player);
    Seat& opponentOf(const Seat& seat) { return seats_[2 - seat.team]; }
    /// Null once the battle has begun: a change that crossed the start on the wire counts on neither field, and the
    /// device that made it takes it back when the start reaches it first.
    Seat* placingSeat(PlayerId player);
    Time elapsed() const;
    void begin(Phase phase);
    void tell(const Seat& seat, std::string payload);
    void relay(const Seat& from, std::string payload);

    void seatOpponent(pb::PlayerInGame member);
    void beginSetUp();
    void updateSetUp();
    void takeOver(Seat& seat);
    void playFor(Seat& seat, bool hurry);
    void markReady(Seat& seat);
    void settleSeat(Seat& seat, Result result);

    Realm& realm_;
    pb::RoomInfo info_;
    Phase phase_ = Phase::Waiting;
    Time phaseStart_;
    /// Team 1, which is blue and places at x < 0, then team 2.
    std::vector<Seat> seats_;
    /// Relays that wait until the opponent's set-up screen is open, with the team they are for.
    std::vector<std::pair<int, std::string>> held_;
    std::optional<Result> result_;
};

}  // namespace vexa::server
