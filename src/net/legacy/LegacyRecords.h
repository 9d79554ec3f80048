// The records and endpoints of the JSON protocol that came before the present one. The game uses none of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::legacy {

/// The hosts are for a developer to set.
struct ServerInfo {
    // A plain aggregate filled by position: TCP host and port, then UDP host and port.
    struct Server {
        std::string Host_TCP;
        int Port_TCP;
        std::string Host_UDP;
        int Port_UDP;
    };

    // static inline lets the header define these once for the whole program. They are not const,
    // so a host can be filled in at run time.
    static inline Server SERVER_USA{"", 11064, "", 11074};
    // A reference, not a copy: a host set on SERVER_USA holds for SERVER_EU too, and the other way
    // round.
    static inline Server& SERVER_EU = SERVER_USA;
    // The loopback address. TCP and UDP number their ports separately, so both can use 9933.
    static inline Server SERVER_LOCAL{"127.0.0.1", 9933, "127.0.0.1", 9933};
    static inline Server SERVER_TEST{"", 11093, "", 11094};
};

// Numbers get a default, because they would otherwise be indeterminate; strings start out empty by
// themselves.
struct HeadRequest {
    std::string version;
    std::int64_t timestamp = 0;
    std::string uid;
};
struct HeadRespons {
    std::string errorcode;
    std::int64_t timestamp = 0;
};
// Common base of the requests below the account records. With a base class, brace initialisation
// has to fill the Request part first.
struct Request {
    HeadRequest head;
    std::string cmd;
};
struct Response {
    HeadRespons head;
    std::string cmd;
};

struct ArmyInfo {
    int id = 0;
    int army_id = 0;
    int level = 0;
    float xpos = 0;
    float zpos = 0;
};
struct boxInfo {
    int id = 0;
    std::string type;
    int TotleTime = 0;
    std::int64_t lockTime = 0;
};
struct RewardItemInfo {
    int id = 0;
    int count = 0;
};

// Accounts: these have no header.

struct LoginRequest {
    std::string cmd;
    std::string version;
    std::string username;
};
// Holds uid, errorcode and timestamp directly, so code written for Response can't take it.
struct LoginResponse {
    std::string cmd;
    std::string uid;
    std::string errorcode;
    std::int64_t timestamp = 0;
    std::string nickname;
};
struct RegisterRequest {
    std::string cmd;
    std::string username;
    std::string nickname;
};
struct RegisterResponse {
    std::string cmd;
    std::string uid;
    std::string errorcode;
    std::int64_t timestamp = 0;
};

// Matches. A "Receive" tells what the opponent did.

struct JoinRequest : Request {
    int elo = 0;
};
struct JoinResponse : Response {
    std::string enemy_name;
    std::string enemy_uid;
    int enemy_elo = 0;
    int environment = 0;
    bool isplayer = false;
};
// Adds no fields; the type alone sets it apart in code, and cmd does so in the data.
struct GameReadyRequest : Request {};
struct GameReadyResponse : Response {};
// The "Receive" records derive from Response too, so they have the same head and cmd as an answer.
struct GameReadyReceive : Response {};
struct GameResultRequest : Request {
    std::string result;
};
struct GameResultResponse : Response {
    std::string result;
    int elo = 0;
    // One chest held by value: if none is filled in, it is still there, with id 0.
    boxInfo box;
};
struct AddArmyRequest : Request {
    ArmyInfo army_info;
};
struct AddArmyResponse : Response {};
// Repeats the full record that AddArmyRequest carries, while the answer to the sender holds no
// army.
struct AddArmyReceive : Response {
    ArmyInfo army_info;
};
struct RemoveArmyRequest : Request {
    int id = 0;
};
struct RemoveArmyResponse : Response {};
// A removal needs no more than the id, unlike a placement.
struct RemoveArmyReceive : Response {
    int id = 0;
};
struct CleanArmyRequest : Request {};
struct CleanArmyRespons : Response {};
struct CleanArmyReceive : Response {};

// Chests and rewards

struct BoxListRequest : Request {};
struct BoxListRespons : Response {
    // Empty if there are no chests.
    std::vector<boxInfo> boxs;
};
struct BoxUnlockRequest : Request {
    int id = 0;
};
struct BoxUnlockRespons : Response {};
struct BoxOpenRequest : Request {
    int id = 0;
};
struct BoxOpenRespons : Response {
    // Pairs of item id and count, the same form that LevelRewardRespons uses.
    std::vector<RewardItemInfo> rewardItems;
};
struct LevelRewardRequest : Request {
    int Level = 0;
};
struct LevelRewardRespons : Response {
    std::vector<RewardItemInfo> rewardItems;
};

}  // namespace vexa::legacy
