/*
 * Lets code on other threads inspect and change the running server. Most calls hand a lambda to
 * `steer`, which carries it to the listener's thread and runs it there as one transaction, so it
 * cannot interleave with a request handled on that thread. Answers come back through locals that
 * the lambda captures by reference and that are read once the wait is over. The ports, the served
 * files and the HTTP side of the event switch bypass `steer` and are reached directly on the
 * caller's thread.
 */
#include "standin/server/StandInServer.h"

#include "standin/server/core/Service.h"
#include "standin/server/link/HttpService.h"
#include "standin/server/link/Listener.h"
#include "standin/server/topics/Topics.h"

namespace vexa {

using server::Player;
using server::Realm;

// Members are built in the order of their declaration, not of the initializer list. The listener
// takes a reference to `service`, so `service` must be declared above it.
struct StandInServer::Parts {
    explicit Parts(const ServerSettings& settings) : service(settings), http(settings), listener(settings, service) {}

    /// Runs `change` on the server's thread, as one transaction.
    void steer(const std::function<void(Realm&)>& change) {
        // Capturing `change` by reference is enough because the call blocks until the lambda has
        // run.
        listener.runAndWait([&] { service.transact(change); });
    }

    // An unknown id is refused by `Player::find` before `change` is called, so nothing is written
    // for it.
    void steer(std::int64_t id, const std::function<void(Player&)>& change) {
        steer([&](Realm& realm) {
            // The handle is made inside the transaction because it reads `realm.now` and the store
            // of that moment and must not outlive it.
            Player player = Player::find(realm, id);
            change(player);
        });
    }

    server::Service service;
    server::HttpService http;
    server::Listener listener;  // Last, so that its thread ends first.
};

StandInServer::StandInServer(const ServerSettings& settings) : parts_(std::make_unique<Parts>(settings)) {}
// Defaulted here and not in the header, since `unique_ptr` needs the complete `Parts` to delete
// it.
StandInServer::~StandInServer() = default;

int StandInServer::port() const {
    return parts_->listener.port();
}
int StandInServer::httpPort() const {
    return parts_->http.port();
}

std::int64_t StandInServer::now() {
    std::int64_t time = 0;
    parts_->steer([&](Realm& realm) { time = realm.now; });
    return time;
}

void StandInServer::setTime(std::int64_t time) {
    // The clock belongs to the service and not to the realm, so this goes to the server's thread
    // without `steer`.
    parts_->listener.runAndWait([&] { parts_->service.stopClockAt(time); });
}

void StandInServer::advance(std::int64_t span) {
    // Two separate trips to the server's thread. From a time of 1000, a span of 500 leaves the
    // clock stopped at 1500.
    setTime(now() + span);
}

void StandInServer::demandUpdate(const std::string& url) {
    parts_->steer([&](Realm& realm) { realm.updateUrl = url; });
}

std::string StandInServer::serveFile(const std::string& path, std::string bytes) {
    return parts_->http.serveFile(path, std::move(bytes));
}

void StandInServer::setEventOn(bool on) {
    // The HTTP service is told separately from the realm, so both must be switched to agree.
    parts_->http.setEventOn(on);
    parts_->steer([&](Realm& realm) { realm.eventOn = on; });
}

std::int64_t StandInServer::player(const std::string& account, const std::string& nickName) {
    std::int64_t id = 0;
    parts_->steer([&](Realm& realm) {
        Player player = server::playerOfAccount(realm, server::LoginType::Account, account);
        // With an empty nickname the rename is skipped and the player keeps the name already
        // stored.
        if (!nickName.empty()) server::rename(player, nickName);
        id = player.id;
    });
    return id;
}

int StandInServer::count(std::int64_t player, int propId) {
    int held = 0;
    parts_->steer(player, [&](Player& who) { held = who.count(propId); });
    return held;
}

void StandInServer::setCount(std::int64_t player, int propId, int count) {
    parts_->steer(player, [&](Player& who) { who.setCount(propId, count); });
}

void StandInServer::setCardLevel(std::int64_t player, int kind, int level) {
    parts_->steer(player, [&](Player& who) { who.setCardLevel(kind, level); });
}

void StandInServer::setScore(std::int64_t player, int score) {
    parts_->steer(player, [&](Player& who) { who.setScore(score); });
}

void StandInServer::setMatches(std::int64_t player, int played, int won, int perfect) {
    parts_->steer(player, [&](Player& who) {
        who.set(server::Tally::Battles, played);
        who.set(server::Tally::Wins, won);
        who.set(server::Tally::PerfectWins, perfect);
    });
}

void StandInServer::winLevels(std::int64_t player, int levels, int stars) {
    parts_->steer(player, [&](Player& who) {
        // Levels count from 1: `levels` of 3 grades 1, 2 and 3, and 0 grades none.
        for (int level = 1; level <= levels; ++level) server::gradeLevel(who, level, stars);
    });
}

void StandInServer::offerMilestone(std::int64_t player) {
    parts_->steer(player, server::checkMilestones);
}

void StandInServer::addMedalStars(std::int64_t player, int stars) {
    // Adds to the tally of the current month, which begins again at 0 when the month of the
    // server's clock changes.
    parts_->steer(player, [&](Player& who) { who.addTo(server::Tally::MedalStars, stars); });
}

bool StandInServer::addChest(std::int64_t player, int chestId) {
    bool added = false;
    parts_->steer(player, [&](Player& who) { added = server::addChest(who, chestId); });
    return added;
}

void StandInServer::setPlayedToday(std::int64_t player, int seconds) {
    // The tally is kept in milliseconds: 90 seconds are stored as 90,000, and `Player::statistics`
    // divides them back. It counts for the server's current day only.
    parts_->steer(player, [&](Player& who) { who.set(server::Tally::PlayTime, seconds * server::second); });
}

void StandInServer::banFromChat(std::int64_t player, std::int64_t until) {
    parts_->steer(player, [&](Player& who) { who.set(server::Tally::ChatBanEnd, until); });
}

void StandInServer::sendMail(std::int64_t player, const std::string& title, const std::string& text,
                             const std::vector<std::pair<int, int>>& attachments) {
    server::Letter letter{.title = title, .text = text};
    for (const auto& [id, count] : attachments) letter.attachments.push_back({id, count});
    parts_->steer(player, [&](Player& who) { server::sendMail(who, letter); });
}

}  // namespace vexa
