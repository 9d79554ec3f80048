// The stand-in game server: real sockets, the real frames and one SQLite file, on threads of its own. It serves from
// construction to destruction. The calls below "Steering" are for tests and the tour; each returns when it is done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/records/TableCipher.h"
#include "net/protocol/PasswordHelper.h"

namespace vexa {

struct ServerSettings {
    /// Anyone who reaches the server can log in under any account name, hence the loopback address.
    std::string listen = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;
    int httpPort = 0;
    /// The folder of server.db. Without one the players last only as long as the server.
    std::string dataDir;
    CipherSettings cipher;
    std::string tableKey{defaultTableKey};
    bool eventOn = true;
    /// For loot, maps, the computer's armies and what residents do; 0 takes a fresh seed.
    std::uint64_t seed = 0;
    /// Computer players who live in the world: they lead and join guilds, chat, stand in the rankings and are the
    /// computer opponents. Without them the world holds only people, and a test of people alone is not disturbed.
    bool residents = true;
};

class StandInServer {
public:
    static constexpr int usualPort = 10001;
    static constexpr int usualHttpPort = 10300;
    /// Answers a GET with the caller's address.
    static constexpr const char* addressEchoPath = "/ip";

    /// Throws a FatalError if a port is taken, the database cannot be used or a table is broken.
    explicit StandInServer(const ServerSettings& settings = {});
    ~StandInServer();

    int port() const;
    int httpPort() const;

    // Steering. Times are milliseconds, since 1970 where they are not a span.

    std::int64_t now();
    /// Stops the clock at `time`; from then on only these two move it. Whatever falls due happens at once.
    void setTime(std::int64_t time);
    void advance(std::int64_t span);

    /// Every later version check is sent to `url`; "" ends the demand.
    void demandUpdate(const std::string& url);
    /// Offers `bytes` over HTTP and returns their URL.
    std::string serveFile(const std::string& path, std::string bytes);
    void setEventOn(bool on);

    /// The id of the player who logs in as `account`, made if need be. With a nickname the player is no longer new.
    std::int64_t player(const std::string& account, const std::string& nickName = "");
    int count(std::int64_t player, int propId);
    /// The setters tell the player nothing: use them before the login, or have the client ask again.
    void setCount(std::int64_t player, int propId, int count);
    void setCardLevel(std::int64_t player, int kind, int level);
    void setScore(std::int64_t player, int score);
    void setMatches(std::int64_t player, int played, int won, int perfect);
    /// Grades the first `levels` levels, without their rewards.
    void winLevels(std::int64_t player, int levels, int stars = 3);
    /// Opens the offer of the newest milestone that those two have passed.
    void offerMilestone(std::int64_t player);
    void addMedalStars(std::int64_t player, int stars);
    /// Puts a locked chest into the first free slot; false if there is none.
    bool addChest(std::int64_t player, int chestId);
    void setPlayedToday(std::int64_t player, int seconds);
    void banFromChat(std::int64_t player, std::int64_t until);
    /// Attachments are pairs of prop id and count. A player who is online is told.
    void sendMail(std::int64_t player, const std::string& title, const std::string& text,
                  const std::vector<std::pair<int, int>>& attachments = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vexa
