// A stand-in server whose clock stands still, with two players logged in over real sockets.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "standin/server/StandInServer.h"
#include "standin/server/core/Calendar.h"
#include "standin/server/core/Refusal.h"
#include "standin/server/core/Tables.h"
#include "support/TestClient.h"

namespace vexa::server {

using namespace pb;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr int man = int(Army::Man);
inline constexpr int camel = int(Army::Camel);

class ServerTest : public testing::Test {
protected:
    /// The rules among people are tested in a world without residents, who would speak and join in.
    ServerTest() : ServerTest({.seed = 7, .residents = false}) {}
    explicit ServerTest(const ServerSettings& settings) : server(settings) {}

    /// Noon of Wednesday 10 March 2027, in any time zone.
    static Time startTime() {
        return startOfDay(startOfMonth(monthOf(1'804'680'000'000)) + 9 * day + 12 * hour) + 12 * hour;
    }

    static const Tables& tables() {
        static const Tables loaded(defaultTableKey);
        return loaded;
    }

    /// All that a player can see of what the server keeps about them.
    static std::string stateOf(TestClient& client) {
        std::string state;
        for (const ReqProtocol& request :
             {makeRequest(GetPlayerInfoReq{client.id}), makeRequest(GetPlayerPropListReq{}),
              makeRequest(GetPlayerCardListReq{}), makeRequest(GetPlayerTreasureQueueReq{}),
              makeRequest(GetPlayerGameLevelGradeInfoReq{}), makeRequest(GetPlayerMissionInfoReq{}),
              makeRequest(GetPlayerMonthCardRewardsInfoReq{}), makeRequest(GetShopItemInfoReq{}),
              makeRequest(GetAllEmailInfoReq{}), makeRequest(GetPlayerGuildInfoReq{}),
              makeRequest(GetJoinGuildRequestListReq{}), makeRequest(GetPlayerSignInfoReq{}),
              makeRequest(GetPlayerRankRewardInfoReq{}), makeRequest(GetPlayerAdvertisementInfoReq{}),
              makeRequest(GetPlayerActivityInfoReq{})}) {
            state += toJson(client.exchange(request)) + '\n';
        }
        return state;
    }

    /// Whether the request is refused for `reason`, changing nothing and setting nothing off.
    template <class Request>
    static testing::AssertionResult refuses(TestClient& client, Request request, Reason reason) {
        const std::string before = stateOf(client);
        const std::size_t heard = client.unasked().size();
        const std::string text = client.refusalOf(std::move(request));
        if (text != tables().texts.refusals.find(enumName(reason))->second) {
            return testing::AssertionFailure() << "the refusal was \"" << text << '"';
        }
        if (stateOf(client) != before || client.unasked().size() != heard) {
            return testing::AssertionFailure() << "the refused request had an effect";
        }
        return testing::AssertionSuccess();
    }

    static int amountOf(const std::vector<Prop>& props, int id) {
        int sum = 0;
        for (const Prop& prop : props) sum += prop.Id == id ? *prop.Num : 0;
        return sum;
    }

    static std::vector<MallInfo> shelf(TestClient& client, Shelf wanted) {
        std::vector<MallInfo> items = client.ask(GetShopItemInfoReq{}).mallInfoes;
        std::erase_if(items, [&](const MallInfo& item) { return item.typeId != int(wanted); });
        return items;
    }

    StandInServer server;
    const int port = (server.setTime(startTime()), server.port());
    TestClient ann{port, "ann"};
    TestClient bob{port, "bob"};
};

}  // namespace vexa::server
