/*
 * Runs one asio loop on one thread, which handles the sockets, the timer and the service, so none
 * of them needs a lock. Bytes read from a link are unpacked into payloads for the service; what it
 * wants sent is fetched by flush(), packed into each link's backlog and written one batch at a
 * time. A call into the service has to be followed by flush(), or its parcels wait for the next
 * tick. Pending reads and writes share ownership of their link, which may leave the map before
 * they finish.
 */
#include "standin/server/link/Listener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <future>
#include <thread>

#include "engine/core/Log.h"
#include "net/protocol/PackageExample.h"
#include "standin/server/StandInServer.h"
#include "standin/server/core/Service.h"

namespace vexa::server {
namespace {

using asio::ip::tcp;

constexpr std::size_t longestRequest = 64 << 10;
constexpr std::size_t largestBacklog = 4 << 20;
/// Small, so that one link's burst of requests is served in turns with the other links.
constexpr std::size_t readSize = 1024;
constexpr std::chrono::milliseconds tickLength(50);

struct Link {
    Link(LinkId number, tcp::socket connected, const CipherSettings& cipher)
        : id(number), socket(std::move(connected)), frames(cipher, longestRequest) {}

    LinkId id;
    tcp::socket socket;
    PackageExample frames;
    std::array<char, readSize> block{};
    std::string writing;
    std::string backlog;
    bool ending = false;
};
using SharedLink = std::shared_ptr<Link>;

}  // namespace

class Listener::Loop {
public:
    Loop(const ServerSettings& settings, Service& service)
        : service_(service),
          cipher_(settings.cipher),
          acceptor_(io_, tcp::endpoint(asio::ip::make_address(settings.listen), settings.port)),
          port_(acceptor_.local_endpoint().port()) {
        // Arms the first accept and the timer before the thread starts, so that run() finds work
        // and does not return at once.
        tick();
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Loop() {
        io_.stop();
        thread_.join();
        // After the join no handler can still be using the service.
        service_.shutDown();
    }

    int port() const { return port_; }

    void runAndWait(const std::function<void()>& work) {
        // The references stay valid because this call blocks until the task is done. For the same
        // reason it must not come from the loop's own thread, which would wait for itself. If the
        // work throws, its flush is skipped and the next tick sends the parcels.
        const auto task = std::make_shared<std::packaged_task<void()>>([&] {
            work();
            flush();
        });
        std::future<void> done = task->get_future();
        asio::post(io_, [task] { (*task)(); });
        done.get();
    }

private:
    void tick() {
        if (!accepting_) accept();
        service_.tick();
        flush();
        timer_.expires_after(tickLength);
        timer_.async_wait([this](std::error_code) { tick(); });
    }

    void accept() {
        accepting_ = true;
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            // Out of descriptors, most likely: the next tick tries again, where trying at once would spin.
            accepting_ = false;
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            socket.set_option(tcp::socket::keep_alive(true), error);
            // Numbers count up from 1, so a parcel for a closed link finds no entry rather than a
            // newer link.
            const auto link = std::make_shared<Link>(++lastId_, std::move(socket), cipher_);
            links_[link->id] = link;
            read(link);
            accept();
        });
    }

    void read(const SharedLink& link) {
        link->socket.async_read_some(asio::buffer(link->block), [this, link](std::error_code error, std::size_t size) {
            if (error) {
                close(*link);
            } else if (serve(*link, {link->block.data(), size})) {
                read(link);
            }
            flush();
        });
    }

    /// False if the link is not to be read again.
    bool serve(Link& link, std::string_view block) {
        // A read that finished just before the link was closed or told to end still arrives here.
        if (link.ending) return false;
        const auto outcome =
            link.frames.Unpack(block, [&](const std::string& payload) { service_.receive(link.id, payload); });
        if (outcome == PackageExample::Outcome::Fine) return true;
        log::info("Server: link {} sent a frame of an impossible length", link.id);
        close(link);
        return false;
    }

    void flush() {
        // Dropping a link can set off more parcels.
        for (Outbox parcels = service_.takeParcels(); !parcels.empty(); parcels = service_.takeParcels()) {
            for (const Parcel& parcel : parcels) {
                const auto found = links_.find(parcel.link);
                // queue() may erase the link from the map, so it gets a pointer of its own.
                if (found != links_.end()) queue(SharedLink(found->second), parcel);
            }
            // Only now, so that a reply and its broadcasts leave together.
            for (const Parcel& parcel : parcels) {
                const auto found = links_.find(parcel.link);
                // One write at a time: a busy link picks up its backlog when the write finishes.
                if (found != links_.end() && found->second->writing.empty()) write(found->second);
            }
        }
    }

    void queue(const SharedLink& link, const Parcel& parcel) {
        link->frames.Pack(parcel.payload, [&](const std::string& frame) { link->backlog += frame; });
        link->ending |= parcel.endsLink;
        if (link->backlog.size() > largestBacklog) {
            log::info("Server: link {} does not read its replies", link->id);
            close(*link);
        }
    }

    void write(const SharedLink& link) {
        link->writing = std::exchange(link->backlog, {});
        asio::async_write(link->socket, asio::buffer(link->writing), [this, link](std::error_code error, std::size_t) {
            link->writing.clear();
            // The backlog goes out before an ending link is closed, so that its last reply is
            // still sent.
            if (!error && !link->backlog.empty()) return write(link);
            if (error || link->ending) close(*link);
            flush();
        });
    }

    // The caller must hold a SharedLink, as the erase drops the map's reference and the number is
    // read afterwards. A second close, such as from an aborted read, erases nothing and so is not
    // reported to the service again.
    void close(Link& link) {
        std::error_code ignored;
        link.socket.close(ignored);
        link.ending = true;
        if (links_.erase(link.id) != 0) service_.linkClosed(link.id);
    }

    Service& service_;
    CipherSettings cipher_;
    // Declared ahead of the acceptor and the timer, which use it until they are destroyed.
    asio::io_context io_{1};
    tcp::acceptor acceptor_;
    int port_;
    asio::steady_timer timer_{io_};
    std::map<LinkId, SharedLink> links_;
    LinkId lastId_ = 0;
    bool accepting_ = false;
    std::thread thread_;
};

Listener::Listener(const ServerSettings& settings, Service& service) {
    // A trial run, so that a bad key or vector shows before a socket is opened.
    if (!PasswordHelper::EncodeDES("", settings.cipher.key, settings.cipher.iv)) {
        throw FatalError("The link's key and vector need 8 characters each");
    }
    try {
        loop_ = std::make_unique<Loop>(settings, service);
    } catch (const std::system_error& error) {
        throw FatalError(fmt::format("Cannot listen on {} port {}: {}", settings.listen, settings.port, error.what()));
    }
}

Listener::~Listener() = default;

int Listener::port() const {
    return loop_->port();
}
void Listener::runAndWait(const std::function<void()>& work) {
    loop_->runAndWait(work);
}

}  // namespace vexa::server
