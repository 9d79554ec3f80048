/*
 * Takes two seats through the phases Waiting, Introduction, SetUp and Battle. Players' calls and
 * update(), which the owner has to keep calling, move it on, and begin() restarts the clock that
 * elapsed() reads. Seat 0 is team 1 and seat 1 is team 2, on which opponentOf() relies, so a seat
 * stays in place after its player has gone. What one side does in the set-up is recorded here and
 * passed to the other through relay(). Settling a seat ends its attendance, and the room is
 * deserted once no seat is attended.
 */
#include "standin/server/match/Room.h"

#include <algorithm>
#include <cmath>

#include "data/records/LevelValues.h"
#include "net/protocol/MatchMessages.h"
#include "standin/server/match/ComputerOpponent.h"
#include "standin/server/match/Settlement.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {
namespace {

constexpr Time waitForPerson = 10 * second;
/// How long the matching screen shows the opponent.
constexpr Time introduction = 2 * second;
/// The client's countdown dial is drawn for this many seconds.
constexpr int setUpSeconds = 65;
/// A client that is still opening its set-up screen would lose what is relayed.
constexpr Time relayDelay = second;
constexpr Time computerPace = 250;
/// A slow device's battle takes longer than its clock says.
constexpr Time resultGrace = 3 * minute;

pb::PlayerInGame memberFor(const Player& player) {
    const pb::PlayerInfo info = player.info();
    pb::PlayerInGame member{.playerId = player.id,
                            .nickName = info.nickName,
                            .headId = info.headId,
                            .battleScore = info.battleScore,
                            .guildName = membershipOf(player).guildName};
    for (const auto& [kind, level] : player.cards()) member.playerArmyInfoes.push_back({kind, level});
    return member;
}

/// False for a position that is not a number, too.
bool isOnHalf(const MatchRules& rules, int team, const pb::SoldierSetInfo& unit) {
    const bool onField = std::abs(unit.xPosition) <= rules.halfLength && std::abs(unit.zPosition) <= rules.halfWidth;
    // Exactly 0 counts as team 2's half.
    return onField && (unit.xPosition < 0) == (team == 1);
}

}  // namespace

Room::Room(Realm& realm) : realm_(realm), phaseStart_(realm.now) {
    // Both devices seed their battle with the room's id.
    info_ = {.roomId = realm.random.range(1, std::numeric_limits<int>::max()),
             .roomTypeId = typeId,
             .mapId = realm.random.range(int(LevelDesign::Forest), int(LevelDesign::End)),
             .battleResourceMax = realm.tables.match.budget,
             .battleUnitMax = realm.tables.match.unitLimit};
}

bool Room::holds(PlayerId player) const {
    return std::ranges::any_of(seats_,
                               [&](const Seat& seat) { return seat.attended && seat.member.playerId == player; });
}

bool Room::isDeserted() const {
    return std::ranges::none_of(seats_, &Seat::attended);
}

// The first player gets team 1 and waits; the second starts the introduction through
// seatOpponent(). The room must be empty or want an opponent, since there is no place for a third
// seat. Either way the entrant's seat is the last one.
pb::EnterRoomResp Room::enter(const Player& player) {
    if (seats_.empty()) {
        seats_.push_back({.team = 1, .member = memberFor(player), .attended = true});
    } else {
        seatOpponent(memberFor(player));
    }
    pb::EnterRoomResp reply{
        .roomId = info_.roomId, .roomInfo = info_, .roomStatus = int(phase_), .teamId = seats_.back().team};
    for (const Seat& seat : seats_) (seat.team == 1 ? reply.Team1s : reply.Team2s).push_back(seat.member);
    return reply;
}

void Room::leave(PlayerId player) {
    Seat& seat = seatOf(player);
    seat.attended = false;
    if (phase_ == Phase::Waiting) return;
    const Seat& opponent = opponentOf(seat);
    tell(opponent, payloadOf(pb::PlayerAFKBDC{player}));
    tell(opponent, payloadOf(pb::ExitRoomBDC{player}));
    // Before the set-up, leaving costs nothing; beginSetUp() will have the computer fill the seat.
    if (phase_ == Phase::Introduction) return;

    // Leaving is no way round a defeat. It decides nothing for the opponent, whose battle goes on.
    settleSeat(seat, result_.value_or(Result{opponent.team}));
    if (phase_ == Phase::SetUp) {
        takeOver(seat);
        updateSetUp();
    }
}

void Room::place(PlayerId player, const pb::SoldierSetInfo& unit) {
    const MatchRules& rules = realm_.tables.match;
    Seat* placing = placingSeat(player);
    if (!placing) return;
    Seat& seat = *placing;
    const int cardLevel = Player(realm_, player).cardLevel(unit.soldierId);
    require(unit.soldierLevel >= 1 && unit.soldierLevel <= cardLevel, Reason::BadPlacement);
    // The placement id must be new to the seat, since a reused one would overwrite the price of
    // the earlier unit.
    require(isOnHalf(rules, seat.team, unit) && !seat.placed.contains(unit.armyId), Reason::BadPlacement);
    require(std::ssize(seat.placed) < rules.unitLimit, Reason::TooManyUnits);
    const int price = realm_.tables.unit(unit.soldierId).price;
    // Summed afresh each time, so remove() and clear() give gold back just by dropping entries.
    // With a budget of 1000 and 950 spent, a unit of 60 makes 1010 and is refused.
    int spent = 0;
    for (const auto& [id, paid] : seat.placed) spent += paid;
    require(spent + price <= rules.budget, Reason::OverBudget);

    seat.placed[unit.armyId] = price;
    relay(seat, payloadOf(pb::SetSoldierBDC{seat.team, unit}));
}

void Room::remove(PlayerId player, int placementId) {
    Seat* seat = placingSeat(player);
    // The owner may take a unit back before hearing that its placement was refused.
    if (seat && seat->placed.erase(placementId) != 0) {
        relay(*seat, payloadOf(pb::CleanSoldierBDC{seat->team, placementId}));
    }
}

void Room::clear(PlayerId player) {
    Seat* seat = placingSeat(player);
    if (!seat) return;
    seat->placed.clear();
    relay(*seat, payloadOf(pb::CleanRoundArmyBDC{seat->team}));
}

void Room::declareReady(PlayerId player) {
    if (phase_ != Phase::SetUp) return;
    markReady(seatOf(player));
    updateSetUp();
}

void Room::report(PlayerId player, Result result) {
    require(phase_ == Phase::Battle, Reason::NotInMatch);
    require(result.winningTeam >= 0 && result.winningTeam <= 2 && result.stars >= 0 && result.stars <= maxStars,
            Reason::BadRequest);
    // The first report stands for both seats; a later one with another outcome is settled by the
    // first.
    if (!result_) result_ = result;
    settleSeat(seatOf(player), *result_);
}

// At most one phase ends per call. The Waiting branch reads seat 0, so someone must have entered
// by then.
void Room::update() {
    if (phase_ == Phase::Waiting && elapsed() >= waitForPerson) {
        seatOpponent(computerOpponentFor(realm_, seats_[0].member));
    } else if (phase_ == Phase::Introduction && elapsed() >= introduction) {
        beginSetUp();
    } else if (phase_ == Phase::SetUp) {
        updateSetUp();
    } else if (phase_ == Phase::Battle && elapsed() >= realm_.tables.match.battleSeconds * second + resultGrace) {
        // With battleSeconds at 180 this comes 360 seconds after the start. Whoever has not
        // reported gets the first report's result, or a draw if there was none.
        for (Seat& seat : seats_) {
            if (seat.attended) settleSeat(seat, result_.value_or(Result{}));
        }
    }
}

// The player must have a seat here, as the search result is dereferenced straight away. A seat
// whose player has left is found too.
Room::Seat& Room::seatOf(PlayerId player) {
    return *std::ranges::find_if(seats_, [&](const Seat& seat) { return seat.member.playerId == player; });
}

Room::Seat* Room::placingSeat(PlayerId player) {
    Seat& seat = seatOf(player);
    if (phase_ == Phase::Battle) return nullptr;
    // Being ready cannot be taken back, so a ready seat's army is final.
    require(phase_ == Phase::SetUp && !seat.ready, Reason::NotPlacing);
    return &seat;
}

Time Room::elapsed() const {
    return realm_.now - phaseStart_;
}

void Room::begin(Phase phase) {
    phase_ = phase;
    phaseStart_ = realm_.now;
}

void Room::tell(const Seat& seat, std::string payload) {
    if (seat.attended) realm_.post(seat.member.playerId, std::move(payload));
}

void Room::relay(const Seat& from, std::string payload) {
    const Seat& opponent = opponentOf(from);
    // Held messages go first: a removal at 1.01 seconds must not overtake its placement from 0.9
    // seconds, which updateSetUp() may not have released yet.
    if (elapsed() >= relayDelay && held_.empty()) return tell(opponent, std::move(payload));
    held_.emplace_back(opponent.team, std::move(payload));
}

void Room::seatOpponent(pb::PlayerInGame member) {
    const bool isPerson = !member.isAI;
    seats_.push_back({.team = 2, .member = std::move(member), .attended = isPerson});
    begin(Phase::Introduction);
    for (const Seat& seat : seats_) {
        const Seat& opponent = opponentOf(seat);
        tell(seat, payloadOf(pb::EnterRoomBDC{opponent.team, opponent.member}));
    }
}

void Room::beginSetUp() {
    begin(Phase::SetUp);
    for (Seat& seat : seats_) {
        tell(seat, payloadOf(pb::GameStartCountDownBDC{setUpSeconds}));
        if (!seat.attended) takeOver(seat);
    }
}

void Room::updateSetUp() {
    if (elapsed() < relayDelay) return;
    // Emptied before the computer plays, so that its relays below go straight out, behind the held
    // ones.
    for (auto& [team, payload] : std::exchange(held_, {})) tell(seats_[team - 1], std::move(payload));

    const bool timeIsUp = elapsed() >= setUpSeconds * second;
    for (Seat& seat : seats_) {
        // Once the opponent is ready or the time is up, the computer places all the rest at once,
        // so that nobody waits for its pace.
        if (!seat.attended) playFor(seat, timeIsUp || opponentOf(seat).ready);
    }
    if (!timeIsUp && !std::ranges::all_of(seats_, &Seat::ready)) return;
    begin(Phase::Battle);
    for (const Seat& seat : seats_) tell(seat, payloadOf(pb::GameStartBDC{realm_.tables.match.battleSeconds}));
}

void Room::takeOver(Seat& seat) {
    // An army that a leaver has begun stays as it is; the empty plan then makes playFor() mark the
    // seat ready.
    if (!seat.placed.empty()) return;
    const std::vector<pb::SoldierSetInfo> army = planArmy(realm_, seat.member, seat.team);
    seat.plan.assign(army.begin(), army.end());
}

void Room::playFor(Seat& seat, bool hurry) {
    // Unit n is due n paces after relayDelay: with three placed, the fourth waits 4 x 250 = 1000
    // beyond it. A late call catches up on all that are due.
    while (!seat.plan.empty() && (hurry || elapsed() >= relayDelay + computerPace * (std::ssize(seat.placed) + 1))) {
        const pb::SoldierSetInfo& unit = seat.plan.front();
        seat.placed[unit.armyId] = realm_.tables.unit(unit.soldierId).price;
        relay(seat, payloadOf(pb::SetSoldierBDC{seat.team, unit}));
        // Comes last, because unit refers to this element.
        seat.plan.pop_front();
    }
    if (seat.plan.empty()) markReady(seat);
}

void Room::markReady(Seat& seat) {
    // playFor() can come here on one update after another, but the message goes out once.
    if (!std::exchange(seat.ready, true)) relay(seat, payloadOf(pb::GamePrepareBDC{seat.member.playerId}));
}

void Room::settleSeat(Seat& seat, Result result) {
    Player player(realm_, seat.member.playerId);
    const pb::PlayerSettleInfo settlement = settle(player, seat.team, result);
    // A player who has left is settled without being told.
    if (seat.attended) announceSettlement(player, result, settlement);
    seat.attended = false;
    checkMilestones(player);
    // The computer sends no report, so its side is settled along with the person's.
    if (const Seat& opponent = opponentOf(seat); opponent.member.isAI)
        settleComputer(realm_, opponent.member, opponent.team, result.winningTeam);
}

}  // namespace vexa::server
