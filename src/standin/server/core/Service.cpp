/*
 * Runs the server's work as transactions. A payload is decoded in receive(), replyTo() finds the
 * answer() for its protocol id, and the encoded reply joins the realm's outbox with whatever the
 * answer queued there. Only once the store has committed does transact() move the outbox to
 * committed_, from which takeParcels() hands it on. Deadlines, closed links and residents' chores
 * go through transact() too, but nobody waits for a reply to them, so their failures are logged
 * instead.
 */
#include "standin/server/core/Service.h"

#include <random>

#include "engine/core/Log.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "standin/server/StandInServer.h"
#include "standin/server/topics/Topics.h"

namespace vexa::server {

// Each request has one of these in its topic's file; a missing one does not link.
#define VEXA_DECLARE_ANSWER(tag, Type, field) pb::Type::Reply answer(Asker<pb::Type>& me, const pb::Type& request);
// One overload for each request in the list; replyTo() picks among them by the request's type.
VEXA_REQUESTS(VEXA_DECLARE_ANSWER)
#undef VEXA_DECLARE_ANSWER

namespace {

using pb::ProtocolConsts;

/// More would be a flood, such as after a leap of the clock.
constexpr int mostChoresATick = 20;

/// Kept out of line: an envelope is large, and there is a caller for every message.
[[gnu::noinline]] std::string successPayload(ProtocolConsts id, const std::function<void(pb::NotifyProtocol&)>& fill) {
    pb::NotifyProtocol envelope{.protocolId = int(id), .messageId = 1, .Result = int(ProtocolConsts::SUCCESS)};
    fill(envelope);
    return pb::encode(envelope);
}

template <class Message>
std::string payloadWithId(ProtocolConsts id, Message& message) {
    // The message is moved out, so the caller's copy is spent afterwards. Capturing by reference
    // is sound because `fill` runs before successPayload() returns.
    return successPayload(id,
                          [&](pb::NotifyProtocol& envelope) { pb::slotOf<Message>(envelope) = std::move(message); });
}

// Two reasons have codes of their own; the others share FAIL and differ only in the text that
// refuse() adds.
ProtocolConsts codeOf(Reason reason) {
    if (reason == Reason::OverBudget) return ProtocolConsts::FAIL_ROOM_RESOURCE_OVER;
    return reason == Reason::TooManyUnits ? ProtocolConsts::FAIL_ROOM_SOLDIER_OVER : ProtocolConsts::FAIL;
}

template <class Request>
Asker<Request> askerOn(Realm& realm, LinkId link) {
    // A request whose Asker is Visitor is answered without a login. The branch not taken is
    // discarded, so each need only compile for its own kind of Asker.
    if constexpr (std::is_same_v<Asker<Request>, Visitor>) {
        return {realm, link};
    } else {
        require(realm.owners.contains(link), Reason::NotLoggedIn);
        return {realm, realm.owners.at(link)};
    }
}

template <class Request>
std::string replyTo(Realm& realm, LinkId link, const std::optional<Request>& request) {
    // An envelope can name a request by its id and still lack the field that belongs to it.
    require(request.has_value(), Reason::BadRequest);
    auto asker = askerOn<Request>(realm, link);
    auto reply = answer(asker, *request);
    return payloadWithId(ProtocolConsts(pb::replyIdFor(int(Request::id))), reply);
}

std::string replyTo(Realm& realm, LinkId link, const pb::ReqProtocol& envelope) {
    // The macro makes one case for each request, so two requests with the same id would not
    // compile.
    switch (envelope.protocolId) {
#define VEXA_ANSWER(tag, Type, field) \
    case int(pb::Type::id): return replyTo(realm, link, envelope.field);
        VEXA_REQUESTS(VEXA_ANSWER)
#undef VEXA_ANSWER
        default: throw Refusal(Reason::BadRequest);
    }
}

}  // namespace

template <class Message>
std::string payloadOf(Message message) {
    return payloadWithId(Message::id, message);
}
#define VEXA_INSTANTIATE(tag, Type, field) template std::string payloadOf(pb::Type);
// The template's body is in this file alone, so other files can link only to the types
// instantiated here.
VEXA_NOTIFICATIONS(VEXA_INSTANTIATE)
#undef VEXA_INSTANTIATE

Service::Service(const ServerSettings& settings)
    : seed_(settings.seed != 0 ? settings.seed : std::random_device()()),
      realm_{.tables = Tables(settings.tableKey),
             .store = Store(settings.dataDir),
             .random = Random(seed_),
             .eventOn = settings.eventOn,
             .residents = {.on = settings.residents, .random = Random(~seed_)}} {
    // Without residents settledAt_ stays empty, which tells stopClockAt() that there are no lives
    // to move.
    if (!settings.residents) return;
    transact([&](Realm& realm) {
        settleResidents(realm);
        settledAt_ = realm.now;
    });
}

void Service::receive(LinkId link, std::string_view payload) {
    // Declared outside the try so that the handlers can name the request. If decoding throws, it
    // still has its default values.
    pb::ReqProtocol request;
    try {
        request = pb::decodeRequest(payload);
        transact([&](Realm& realm) {
            std::string reply = replyTo(realm, link, request);
            // The reply goes ahead of whatever the request set off.
            realm.outbox.insert(realm.outbox.begin(), {link, std::move(reply)});
        });
    } catch (const pb::DecodeError& error) {
        log::info("Server: link {}: {}", link, error.what());
        refuse(link, request, Reason::BadRequest);
    } catch (const Refusal& refusal) {
        refuse(link, request, refusal.reason);
    } catch (const std::exception& error) {
        log::error("Server: request {} failed: {}", request.protocolId, error.what());
        refuse(link, request, Reason::Failure);
    }
}

void Service::refuse(LinkId link, const pb::ReqProtocol& request, Reason reason) {
    const pb::NotifyProtocol envelope{.protocolId = pb::replyIdFor(request.protocolId),
                                      .messageId = 1,
                                      .Result = int(codeOf(reason)),
                                      .Msg = realm_.tables.texts.refusals.find(enumName(reason))->second};
    // Goes straight to committed_, since the outbox of a failed transaction is never sent.
    committed_.push_back({link, pb::encode(envelope)});
}

void Service::linkClosed(LinkId link) {
    if (realm_.owners.contains(link)) transactOrLog([&](Realm& realm) { logOut(realm, link); });
}

void Service::shutDown() {
    // The rooms go first, so that the log-outs find no match under way.
    realm_.rooms.clear();
    // Walks a copy, so that logging out may change the owners meanwhile.
    for (const auto& [link, player] : std::map(realm_.owners)) linkClosed(link);
}

void Service::tick() {
    if (!realm_.rooms.empty()) transactOrLog(updateMatches);
    const int today = dayOf(clock());
    // Stores the new day and compares the old one, so a leap from day 100 to 103 begins one day,
    // not three.
    if (std::exchange(today_, today) != today) transactOrLog(beginDay);
    actForResidents();
}

void Service::actForResidents() {
    for (int chores = 0; chores < mostChoresATick; ++chores) {
        const std::optional<Task> task = realm_.residents.takeDue(clock());
        if (!task) return;
        try {
            // Each chore is its own transaction, so one that fails undoes nothing of the others.
            transact([&](Realm& realm) { doChore(realm, *task); });
        } catch (const Refusal& refusal) {
            // The rules would not have it, as they would not for a person.
            log::debug("Server: a resident was refused: {}", refusal.what());
        } catch (const std::exception& error) {
            log::error("Server: a resident's chore failed: {}", error.what());
        }
    }
}

void Service::stopClockAt(Time time) {
    // The first stop sets the world's time, not time passing: the residents' lives move with it.
    if (!stoppedAt_ && settledAt_) transactOrLog([&](Realm& realm) { shiftResidents(realm, time - *settledAt_); });
    // Set after the shift, which only the first stop makes, and before tick(), whose clock() must
    // already read the new time.
    stoppedAt_ = time;
    tick();
}

void Service::transact(const std::function<void(Realm&)>& work) {
    // Read once, so that all of `work` sees the same time.
    realm_.now = clock();
    // Drops what a failed transaction may have left behind.
    realm_.outbox.clear();
    realm_.store.transact([&] { work(realm_); });
    for (Parcel& parcel : realm_.outbox) committed_.push_back(std::move(parcel));
}

void Service::transactOrLog(const std::function<void(Realm&)>& work) {
    try {
        transact(work);
    } catch (const std::exception& error) {
        log::error("Server: {}", error.what());
    }
}

}  // namespace vexa::server
