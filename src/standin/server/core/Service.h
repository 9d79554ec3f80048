// The server without its sockets: takes the payloads of links, runs each as one transaction and collects what is to
// be sent. Not thread-safe; the listener's thread owns it.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "standin/server/core/Realm.h"
#include "standin/server/core/Refusal.h"

namespace vexa {
struct ServerSettings;
}

namespace vexa::server {

class Service {
public:
    explicit Service(const ServerSettings& settings);

    /// Answers one request, whatever the bytes are.
    void receive(LinkId link, std::string_view payload);
    void linkClosed(LinkId link);
    /// Logs everybody out. The matches under way count for nobody.
    void shutDown();
    /// Does what has fallen due: the matches' deadlines, the turn of the day and what residents do.
    void tick();
    void stopClockAt(Time time);

    /// If `work` throws, nothing is stored or sent and the exception passes on.
    void transact(const std::function<void(Realm&)>& work);
    /// What the committed transactions want sent.
    Outbox takeParcels() { return std::exchange(committed_, {}); }

private:
    Time clock() const { return stoppedAt_ ? *stoppedAt_ : systemTime(); }
    void transactOrLog(const std::function<void(Realm&)>& work);
    void actForResidents();
    void refuse(LinkId link, const pb::ReqProtocol& request, Reason reason);

    std::uint64_t seed_;
    Realm realm_;
    Outbox committed_;
    std::optional<Time> stoppedAt_;
    /// When the residents' lives were drawn up; none without residents.
    std::optional<Time> settledAt_;
    int today_ = dayOf(systemTime());
};

}  // namespace vexa::server
