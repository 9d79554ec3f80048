// Logging in, the link under bad input and load, what survives the server, and the HTTP services.
#include <atomic>
#include <csignal>
#include <filesystem>
#include <latch>
#include <list>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "standin/server/ServerTest.h"
#include "support/TempFolder.h"

namespace vexa::server {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using Link = ServerTest;

constexpr int success = int(ProtocolConsts::SUCCESS);

/// One of every request, with empty fields.
std::vector<ReqProtocol> everyRequest() {
// Expands the list of requests into one makeRequest call for each entry, so a request added to
// VEXA_REQUESTS is covered by the tests below without a change here.
#define VEXA_MAKE(tag, Type, field) makeRequest(Type{}),
    std::vector<ReqProtocol> requests{VEXA_REQUESTS(VEXA_MAKE)};
#undef VEXA_MAKE
    // A keep-alive gets its answer even before login, so it does not fit the rule the callers
    // check, that a stranger is refused nearly everything.
    std::erase_if(requests, [](const ReqProtocol& request) { return request.keepAliveReq.has_value(); });
    return requests;
}

// Sends one request over loopback and returns the raw reply, status line and headers included, for
// callers to match as text. It reads until the server closes the connection, so a server that kept
// it open would hang the test.
std::string httpExchange(int port, const std::string& line, const std::string& body = "") {
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = fmt::format("{} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", line, body.size(), body);
    // With MSG_NOSIGNAL a connection already closed by the server makes send fail, where SIGPIPE
    // would end the whole test program.
    send(link, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply;
    // recv gives 0 when the server has closed and -1 on an error; either one ends the loop.
    for (char byte = 0; recv(link, &byte, 1, 0) == 1;) reply += byte;
    close(link);
    return reply;
}

/// The program vexa-server, on free ports.
class ServerProcess {
public:
    // Looks for the server beside the running test program, whatever the working directory is, and
    // returns only once the server has announced its port, so a client may connect straight away.
    explicit ServerProcess(const std::string& folder) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vexa-server");
        // The shell prints its own process id and then exec turns that same process into the
        // server. The id read below is therefore the server's, and a signal sent to it does not
        // stop at a shell in between.
        output_ = popen(
            fmt::format("echo $$; exec '{}' --port 0 --http-port 0 --data-dir '{}'", program, folder).c_str(), "r");
        // The address is matched by %*s, which stores nothing and is not counted, so a good start
        // yields two values: the process id and the port.
        EXPECT_EQ(std::fscanf(output_, "%d Listening on %*s port %d", &process_, &port), 2);
    }
    // A test that called end() has left output_ null, so the server is neither signalled nor
    // closed a second time.
    ~ServerProcess() {
        if (output_) end(SIGKILL);
    }

    // Signals the server, waits for it and returns its wait status, which is 0 only after a normal
    // exit with code 0; death by SIGKILL gives another value. Call it once at most, since it gives
    // up the pipe.
    int end(int signal) {
        // If the start line could not be read, process_ is still 0, and kill with 0 would signal
        // the test's own process group.
        if (process_ > 0) kill(process_, signal);
        return pclose(std::exchange(output_, nullptr));
    }

    int port = 0;

private:
    std::FILE* output_;
    int process_ = 0;
};

TEST_F(Link, ANewPlayerGetsTheWholeLoginBatchInOrder) {
    TestClient guest(port);
    EXPECT_FALSE(guest.ask(VersionReq{"1.0"}).needUpdate);
    guest.send(makeRequest(KeepAliveReq{}));
    EXPECT_EQ(guest.next().keepAliveResp->systemTime, startTime());
    // The fixture already has a player with the account ann. The same text sent as a device id
    // must lead to a new player, not to hers.
    const LoginResp login = guest.ask(LoginReq{.Type = 1, .phoneId = "ann", .thirdID = ""});
    EXPECT_TRUE(login.Player.isNew) << "a device id is no account name";

    const std::vector batch{makeRequest(GetPlayerRankListReq{1}),
                            makeRequest(GetPlayerRankListReq{2}),
                            makeRequest(GetGuildRankListReq{}),
                            makeRequest(GetPlayerTreasureQueueReq{}),
                            makeRequest(GetPlayerGameLevelGradeInfoReq{}),
                            makeRequest(GetPlayerMissionInfoReq{}),
                            makeRequest(GetPlayerMonthCardRewardsInfoReq{}),
                            makeRequest(GetShopItemInfoReq{}),
                            makeRequest(GetPlayerPropListReq{}),
                            makeRequest(GetAllEmailInfoReq{}),
                            makeRequest(GetPlayerGuildInfoReq{}),
                            makeRequest(GetPlayerInfoReq{login.Player.userId}),
                            makeRequest(GetPlayerSignInfoReq{})};
    // All the requests go out before a single reply is read, so the replies are told apart by
    // order alone. Each must carry its request's id plus 900000: request 100 would be answered by
    // 900100.
    for (const ReqProtocol& request : batch) guest.send(request);
    for (const ReqProtocol& request : batch) {
        const NotifyProtocol reply = guest.next();
        EXPECT_EQ(reply.protocolId, 900000 + request.protocolId);
        EXPECT_EQ(reply.Result, success);
        // A success code is not enough, as the envelope must also hold a reply body, even if that
        // body has no entries.
        EXPECT_THAT(toJson(reply), HasSubstr("Resp\":{"));
    }
    const auto cards = guest.ask(GetPlayerCardListReq{}).playerCardLists;
    ASSERT_THAT(cards, SizeIs(2));
    EXPECT_TRUE(cards[0].cardId == man && cards[1].cardId == camel && cards[1].cardLevel == 1);
    EXPECT_GT(guest.count(coinId), 0);
    EXPECT_THAT(guest.ask(GetAllEmailInfoReq{}).emailInfoes, SizeIs(1));
}

TEST_F(Link, APlayerIsNewUntilANicknameIsAccepted) {
    TestClient cat(port);
    cat.login("cat");
    // Refused are an empty name, one made only of blanks (the middle one is the wide ideographic
    // space), one of 13 characters and one with a line break.
    for (const char* name : {"", " \u3000 ", "一二三四五六七八九十一二三", "a\nb"}) {
        EXPECT_TRUE(refuses(cat, ChangePlayerNameReq{name}, Reason::BadName)) << name;
    }
    // The trailing space does not make this a different name: it still collides with ann's.
    EXPECT_TRUE(refuses(cat, ChangePlayerNameReq{"ann "}, Reason::NameTaken));
    EXPECT_TRUE(refuses(cat, ChangePlayerHeadReq{40038}, Reason::BadRequest));
    EXPECT_TRUE(refuses(cat, LoginReq{.Type = 2, .phoneId = "x", .thirdID = ""}, Reason::BadAccount));
    // None of the refusals above may count as choosing a name, so a fresh login still reports the
    // player as new.
    EXPECT_TRUE(cat.login("cat").Player.isNew);

    // The quote, bracket and dashes would end an SQL string and start a comment. The name must
    // come back to ann letter for letter, which shows it was stored as plain data.
    cat.ask(ChangePlayerNameReq{"猫'); DROP--"});
    cat.ask(ChangePlayerHeadReq{40037});
    const PlayerInfo seen = ann.ask(GetPlayerInfoReq{cat.id}).playerInfo;
    EXPECT_TRUE(seen.nickName == "猫'); DROP--" && seen.headId == 40037 && !seen.isNew && seen.offLineTime == 0);
}

TEST_F(Link, ASecondLoginReplacesTheFirstAndPlayTimeIsPerDay) {
    // The server's clock moves only by such calls here, so ann's play time is exactly 100 seconds
    // when the second login asks for it.
    server.advance(100 * second);
    TestClient again(port);
    const LoginResp login = again.login("ann");
    EXPECT_EQ(login.Player.userId, ann.id);
    EXPECT_EQ(login.dataInfo->onlineTime, 100);
    EXPECT_FALSE(login.dayType);
    ann.await<LinkClosedBDC>();
    ann.awaitClose();
    // The replaced link closes after the new one has logged in. That late close must not mark ann
    // as offline, so her offline time stays 0.
    EXPECT_EQ(bob.ask(GetPlayerInfoReq{ann.id}).playerInfo.offLineTime, 0);

    // Logging in as someone else on the same link takes ann offline at this very moment, without
    // the link being closed.
    again.login("cat");
    EXPECT_EQ(bob.ask(GetPlayerInfoReq{ann.id}).playerInfo.offLineTime, server.now());
    server.advance(3 * day);
    // Three days on, dayType has turned true for the weekend and the play time starts again from
    // 0, as it is counted for each day apart.
    const LoginResp saturday = again.login("ann");
    EXPECT_TRUE(saturday.dayType);
    EXPECT_EQ(saturday.dataInfo->onlineTime, 0);
}

TEST_F(Link, EveryRequestIsAnsweredAndOnlyAfterLogin) {
    TestClient stranger(port);
    for (const ReqProtocol& request : everyRequest()) {
        SCOPED_TRACE(request.protocolId);
        const NotifyProtocol refusal = stranger.exchange(request);
        // For a stranger only the VersionReq succeeds. The empty LoginReq fails as well, but for
        // its own reason, so the next check leaves it out.
        EXPECT_EQ(refusal.Result == success, request.versionReq.has_value());
        if (!request.versionReq && !request.loginReq) {
            EXPECT_EQ(refusal.Msg, tables().texts.refusals.at("NotLoggedIn"));
        }
        const NotifyProtocol reply = ann.exchange(request);
        // After login an empty request may still be refused, but a success must bring a body and a
        // refusal must bring a message.
        EXPECT_THAT(toJson(reply), HasSubstr(reply.Result == success ? "Resp\":{" : "\"Msg\":"));
        // The Failure text stands for an error inside the server, which bad fields must not be
        // able to cause; they should meet a proper refusal.
        EXPECT_NE(reply.Msg, tables().texts.refusals.at("Failure"));
    }
}

TEST_F(Link, BrokenMessagesAreRefusedAndTheLinkGoesOn) {
    const std::string before = stateOf(ann);
    const std::string rename = encode(makeRequest(ChangePlayerNameReq{"changed"}));
    // The first three frames state their length correctly, in four bytes with the highest first,
    // but their content is no message. The others are a message cut one byte short, deep nesting,
    // a name ending in the middle of a UTF-8 character, ids without a matching body, and a rename
    // under an id that is not its own.
    const std::string frames[] = {
        "\0\0\0\0"s,
        "\0\0\0\3abc"s,
        "\0\0\0\x08paddings"s,
        TestClient::frameOf(rename.substr(0, rename.size() - 1)),
        TestClient::frameOf(std::string(60000, '\x7B')),  // Groups within groups.
        TestClient::frameOf(encode(makeRequest(ChangePlayerNameReq{"\xE5\x85"}))),
        TestClient::frameOf(encode(ReqProtocol{.protocolId = 229})),
        TestClient::frameOf(encode(ReqProtocol{.protocolId = std::numeric_limits<int>::max()})),
        TestClient::frameOf(
            encode(ReqProtocol{.protocolId = 239, .changePlayerNameReq = ChangePlayerNameReq{"changed"}})),
    };
    // Each bad frame gets exactly one refusal on the same link, so the reader must skip precisely
    // that frame. One byte too many or too few would spoil the frames that follow.
    for (const std::string& frame : frames) {
        ann.sendBytes(frame);
        EXPECT_EQ(ann.next().Msg, tables().texts.refusals.at("BadRequest"));
    }
    // The refused frames include renames to "changed", so an equal state also shows that no part
    // of them was carried out.
    EXPECT_EQ(stateOf(ann), before);

    // The server has to collect a frame over many reads, with even the four length bytes arriving
    // one at a time.
    for (const char byte : TestClient::frameOf(rename)) {
        ann.sendBytes({&byte, 1});
        bob.unasked();  // Lets the server read the byte on its own.
    }
    EXPECT_TRUE(ann.next().changePlayerNameResp);
}

TEST_F(Link, AnImpossibleLengthEndsOnlyThatLink) {
    // As a signed 32-bit number the first header is -8, which a check for an upper limit alone
    // would let through; the second is the largest positive one. Such a length leaves no way to
    // find the next frame, so the link is closed and not just refused.
    for (const std::string& header : {"\xFF\xFF\xFF\xF8"s, "\x7F\xFF\xFF\xFF"s}) {
        TestClient vandal(port, "vandal");
        vandal.sendBytes(header);
        vandal.awaitClose();
        EXPECT_NE(ann.ask(GetPlayerInfoReq{vandal.id}).playerInfo.offLineTime, 0);
    }
}

TEST_F(Link, MutatedRequestsNeverFailInsideOrTouchAnotherPlayer) {
    const std::string before = stateOf(bob);
    const std::vector<ReqProtocol> requests = everyRequest();
    // Mixes small values, real ids and both ends of the int range. Bob's id is among them so that
    // a request has a chance to aim at him.
    const int numbers[] = {0,
                           1,
                           2,
                           3,
                           4,
                           -1,
                           17,
                           50,
                           30007,
                           man,
                           int(bob.id),
                           std::numeric_limits<int>::max(),
                           std::numeric_limits<int>::min()};
    // The fixed seed makes each run send the same messages, so the round printed by a failure can
    // be repeated.
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        // Every message is a run of tagged numbers to the wire, so one template's fields fit any request's tag.
        const auto pick = [&] { return numbers[random.range(0, int(std::size(numbers)))]; };
        // The donor supplies three picked numbers as fields. Its first 7 bytes, its own ids and
        // body tag, are cut off below, which leaves the body's length and the fields.
        const std::string donor = encode(makeRequest(UploadPlayerGameLevelGradeReq{pick(), pick(), pick()}));
        // Encoded only for its size: it holds the two ids that open the real request, so the
        // body's tag starts right behind that many bytes.
        const std::string header =
            encode(ReqProtocol{.protocolId = requests[round % requests.size()].protocolId, .messageId = 1});
        const std::string whole = encode(requests[round % requests.size()]);
        // A tag is a varint, whose high bit says that another byte follows. Field numbers up to 15
        // fit into one byte, and larger ones take two here.
        const std::size_t tagSize = whole[header.size()] & 0x80 ? 2 : 1;
        ann.sendBytes(TestClient::frameOf(whole.substr(0, header.size() + tagSize) + donor.substr(7)));
        // Takes everything that has come in and leaves the list empty. Ordinary refusals are fine
        // in any number; only the inner failure is not.
        for (const NotifyProtocol& reply : std::exchange(ann.unasked(), {})) {
            ASSERT_NE(reply.Msg, tables().texts.refusals.at("Failure")) << round;
        }
    }
    EXPECT_EQ(stateOf(bob), before);
}

TEST_F(Link, AClientThatNeverReadsIsDroppedAndStallsNobody) {
    std::string burst;
    for (int i = 0; i < 50; ++i) burst += TestClient::frameOf(encode(makeRequest(GetShopItemInfoReq{})));
    int bursts = 0;
    // Bob sends and never reads, so his replies pile up until the server cuts him off. That shows
    // either as a failed send or as his offline time. Ann's question in each round proves
    // meanwhile that others are still served, and the limit of 2000 bursts keeps the loop from
    // running for ever.
    while (bob.sendBytes(burst) && ann.ask(GetPlayerInfoReq{bob.id}).playerInfo.offLineTime == 0)
        ASSERT_LT(++bursts, 2000);
    // More than one burst has to get through, as a client that lags only briefly must not be
    // dropped.
    EXPECT_GT(bursts, 1);
    EXPECT_NE(ann.ask(GetPlayerInfoReq{bob.id}).playerInfo.offLineTime, 0);
}

TEST_F(Link, TwoHundredClientsPlayAtOnce) {
    constexpr int crowd = 200;
    // A list, because the threads hold references to the clients while more are added; a growing
    // vector would move them.
    std::list<TestClient> clients;
    std::vector<std::jthread> players;
    for (int i = 0; i < crowd; ++i) {
        players.emplace_back([&client = clients.emplace_back(port), i] {
            client.login(fmt::format("player {}", i));
            // The stars go round 1, 2, 3 by index, so player 4 gets 2. A mix-up between clients
            // would show in the total asked for next.
            client.ask(UploadPlayerGameLevelGradeReq{1, 1, 1 + i % 3});
            EXPECT_EQ(client.ask(GetPlayerInfoReq{client.id}).playerDataInfo.gameLevelTotalStar, 1 + i % 3);
            client.ask(ChangePlayerNameReq{fmt::format("player {}", i)});
        });
    }
    // Destroying the threads joins them. Only then may this thread use the clients, and by then
    // all of them are logged in to hear the chat message.
    players.clear();
    ann.ask(SendChatMessageReq{1, "大家好"});
    for (TestClient& client : clients) EXPECT_EQ(client.await<NewChatMessageBDC>().Message, "大家好");
    const GetPlayerRankListResp ranking = clients.back().ask(GetPlayerRankListReq{4});
    // The list stops at 50 of more than 200 players, yet the asker's own entry comes along
    // separately.
    EXPECT_THAT(ranking.rankLists, SizeIs(50));
    EXPECT_EQ(ranking.rankInfo.playerId, clients.back().id);
}

TEST_F(Link, WhatWasAcknowledgedSurvivesAKillAndARestart) {
    const TempFolder folder;
    int coins = 0;
    // The three runs share one folder, so each start reads what the last one left, whether it was
    // killed or told to stop.
    for (const int signal : {SIGKILL, SIGTERM, SIGKILL}) {
        // The folder "new" does not exist at the first run, so the server has to create it.
        ServerProcess process(folder.path() + "/new");
        TestClient client(process.port, "secret-name");
        // The number of stored levels is 0, 1 and 2 in the three runs and names the next level to
        // win.
        const int won = int(client.ask(GetPlayerGameLevelGradeInfoReq{}).gradeInfos.size());
        EXPECT_EQ(won > 0, coins > 0);
        // The first run takes the starting coins from the server. Later runs keep the sum counted
        // here, so that the next line compares it with what was stored.
        coins = won == 0 ? client.count(coinId) : coins;
        EXPECT_EQ(client.count(coinId), coins);
        client.send(makeRequest(UploadPlayerGameLevelGradeReq{1, won + 1, 3}));
        coins += amountOf(client.next().uploadPlayerGameLevelGradeResp.value().Rewards, coinId);
        // SIGTERM must lead to an orderly exit with status 0, while SIGKILL cannot.
        EXPECT_EQ(process.end(signal) == 0, signal == SIGTERM);
    }
    StandInServer inProcess({.dataDir = folder.path() + "/new"});
    EXPECT_EQ(inProcess.count(inProcess.player("secret-name"), coinId), coins);
}

TEST_F(Link, TwentyKillsAmidRequestsLoseNothingAcknowledged) {
    constexpr int kills = 20, playersAtOnce = 8, levels = 30;
    // What one client knows for certain: the levels and coins for which it has read a reply. The
    // server may hold more than this, but never less.
    struct Acknowledged {
        std::string account;
        int won = 0, coins = 0;
    };
    const TempFolder folder;
    // Grows by eight records a round while threads write through references to them, so it must be
    // a list, whose elements stay where they are.
    std::list<Acknowledged> records;
    for (int round = 0; round < kills; ++round) {
        ServerProcess process(folder.path());
        std::list<TestClient> clients;
        // Nobody uploads before all eight have logged in, so the kill falls among requests from
        // several clients at once.
        std::latch allLoggedIn(playersAtOnce);
        // The kill waits for 8 replies in round 0 and for 160 in round 19. Eight players with 30
        // levels each can give 240, so the wait can be met in every round.
        std::atomic<int> replies = 0;
        std::vector<std::jthread> players;
        for (int i = 0; i < playersAtOnce; ++i) {
            Acknowledged& record = records.emplace_back(Acknowledged{fmt::format("{}-{}", round, i)});
            record.coins = clients.emplace_back(process.port, record.account).count(coinId);
            players.emplace_back([&, &client = clients.back()] {
                allLoggedIn.arrive_and_wait();
                // The level and the reply are counted only after the loop body has read the
                // answer; a closed link returns before that.
                for (; record.won < levels; ++record.won, ++replies) {
                    client.send(makeRequest(UploadPlayerGameLevelGradeReq{1, record.won + 1, 3}));
                    std::optional<NotifyProtocol> reply = client.nextUnlessClosed();
                    while (reply && !reply->uploadPlayerGameLevelGradeResp) reply = client.nextUnlessClosed();
                    if (!reply) return;
                    record.coins += amountOf(reply->uploadPlayerGameLevelGradeResp->Rewards, coinId);
                }
            });
        }
        while (replies < (round + 1) * playersAtOnce) std::this_thread::yield();
        // The threads are still sending here. The closed links make them return, and the jthreads
        // are joined at the end of the round before the clients and counters they use are
        // destroyed.
        process.end(SIGKILL);
    }

    ServerProcess process(folder.path());
    for (const Acknowledged& record : records) {
        SCOPED_TRACE(record.account);
        TestClient client(process.port, record.account);
        // The request that was under way may have been stored, but then together with its reward.
        const int unacknowledged = int(client.ask(GetPlayerGameLevelGradeInfoReq{}).gradeInfos.size()) - record.won;
        ASSERT_THAT(unacknowledged, testing::AnyOf(0, 1));
        EXPECT_GE(client.count(coinId), record.coins);
        // Coins without the level, or the level without its coins, would mean that a request had
        // been stored by halves.
        EXPECT_EQ(client.count(coinId) > record.coins, unacknowledged == 1);
    }
}

TEST_F(Link, AStartThatCannotWorkSaysSoAndHarmsNothing) {
    // This port and the next belong to the fixture's running server, so a second one cannot bind
    // them and has to give up.
    EXPECT_THROW(StandInServer({.port = port}), FatalError);
    EXPECT_THROW(StandInServer({.httpPort = server.httpPort()}), FatalError);
    EXPECT_THROW(StandInServer({.listen = "no address"}), FatalError);
    EXPECT_THROW(StandInServer({.cipher = {.key = "short"}}), FatalError);
    EXPECT_THROW(StandInServer({.tableKey = "0123456789abcdef"}), ContentError);

    const TempFolder folder;
    const std::string damaged(4096, 'x');
    // A file that is no database must stop the start and stay byte for byte as it was; creating a
    // fresh one in its place would destroy what might still be rescued.
    writeFile(folder.path() + "/server.db", damaged);
    EXPECT_THROW(StandInServer({.dataDir = folder.path()}), FatalError);
    EXPECT_EQ(readFile(folder.path() + "/server.db"), damaged);
}

TEST_F(Link, HttpTellsTheSwitchTheAddressAndServesAnUpdate) {
    const auto askSwitch = [&] {
        return httpExchange(server.httpPort(), "POST /GameCommon/gameDefined/getBatchParamValue.do",
                            R"({"appId":1,"key":"celebration"})");
    };
    EXPECT_THAT(askSwitch(), HasSubstr("true"));
    server.setEventOn(false);
    // Ruling out "true" as well makes sure that the reply states one value and does not merely
    // contain both words.
    EXPECT_THAT(askSwitch(), testing::AllOf(HasSubstr("false"), Not(HasSubstr("true"))));
    // The blank line ends the headers, so this pins the whole body: the caller's address and a
    // newline.
    EXPECT_THAT(httpExchange(server.httpPort(), "GET /ip"), EndsWith("\r\n\r\n127.0.0.1\n"));
    EXPECT_THAT(httpExchange(server.httpPort(), "GET /new.apk"), HasSubstr(" 404 "));

    const std::string url = server.serveFile("/new.apk", "package");
    // The same path gave 404 above and is found from here on. The address returned is the one the
    // client must receive with the demand to update.
    server.demandUpdate(url);
    const VersionResp version = ann.ask(VersionReq{"1.0"});
    EXPECT_TRUE(version.needUpdate && version.Url == url);
    EXPECT_THAT(httpExchange(server.httpPort(), "GET /new.apk"),
                testing::AllOf(HasSubstr(" 200 "), EndsWith("package")));
}

}  // namespace
}  // namespace vexa::server
