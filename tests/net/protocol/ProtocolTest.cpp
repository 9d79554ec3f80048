// The codec, the cipher and the frames, against bytes that other tools made.
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "net/protocol/PackageExample.h"
#include "net/protocol/Vectors.h"

namespace vexa {
namespace {

using namespace pb;
using testing::ElementsAre;
using Outcome = PackageExample::Outcome;

std::string bytes(std::string_view hex) {
    std::string result;
    for (; !hex.empty(); hex.remove_prefix(2)) result += char(std::stoi(std::string(hex.substr(0, 2)), nullptr, 16));
    return result;
}

// The frame is read right after Pack returns, so the callback must have run by then. It stays
// empty if Pack hands nothing over, which is how a refused cipher shows.
std::string packed(std::string_view payload, const CipherSettings& cipher = {}) {
    std::string frame;
    PackageExample(cipher).Pack(payload, [&](std::string result) { frame = std::move(result); });
    return frame;
}

TEST(Codec, WritesTheBytesThatAnyPeerWrites) {
    // Field 1 is the varint ca 01, that is 74 + 128 = 202, field 2 is the message number 1, and 2a
    // 00 is field 5 with length 0: a request without members must still be written.
    EXPECT_EQ(encode(makeRequest(KeepAliveReq{})), bytes("08ca0110012a00"));
    EXPECT_EQ(encode(makeRequest(ChangePlayerHeadReq{3})), bytes("08ef01100142020803"));
    EXPECT_EQ(encode(makeRequest(LoginReq{.Type = 1, .phoneId = "设备", .thirdID = "", .extInfo = ""})),
              bytes(vectors::guestLogin));
    EXPECT_EQ(encode(makeRequest(UploadAdvertisementResultReq{3, -1})), bytes(vectors::videoReport));
    EXPECT_EQ(
        encode(makeRequest(SetSoldierReq{{.soldierId = 40003, .soldierLevel = 2, .xPosition = -12.5F, .Attack = 0.F}})),
        bytes(vectors::placement));
    EXPECT_EQ(encode(makeNotification(GetPlayerPropListResp{
                  {{.Id = 10001, .Num = 500, .qualityLevel = 1}, {.Id = 60001, .expireDate = 1'700'000'000'000}}})),
              bytes(vectors::propList));
}

TEST(Codec, EveryFieldOfEveryMessageSurvivesReadingAndWriting) {
    // A member lost or altered in either direction would change the bytes, so one comparison
    // covers the whole message.
    EXPECT_EQ(encode(decodeRequest(bytes(vectors::everyRequest))), bytes(vectors::everyRequest));
    const NotifyProtocol all = decodeNotification(bytes(vectors::everyNotification));
    EXPECT_EQ(encode(all), bytes(vectors::everyNotification));
    // Needs more than 32 bits; a truncated number would read as 5.
    EXPECT_EQ(all.loginResp->Player.createTime, (1LL << 32) + 5);
    EXPECT_EQ(all.getShopItemInfoResp->mallInfoes.at(0).Tip, "m");
    EXPECT_EQ(all.setSoldierBDC->soldierSetInfo.zPosition, 5.5F);
    EXPECT_THAT(all.newCardBDC->cardIdLists, ElementsAre(1, 1));
}

TEST(Codec, ReadsAsLenientlyAsAnyPeer) {
    const std::pair<const char*, const char*> cases[] = {
        {"", R"("Result":0})"},
        {"18011802", R"("Result":2})"},  // The last value holds.
        {"a00607a50600000000aa060161"
         "1805",
         R"("Result":5})"},  // Unknown tags.
        {"1805"
         "1a0161",
         R"("Result":5})"},  // A known tag of another type.
        {"2a020801"
         "2a03120175",
         R"("versionResp":{"needUpdate":true,"Url":"u","Key":""}})"},        // Halves merge.
        {"8a020608010a020203", R"("newCardBDC":{"cardIdLists":[1,2,3]}})"},  // Packed or not.
        {"220661ffeda08062", "\"Msg\":\"a\uFFFD\uFFFD\uFFFD\uFFFDb\"}"},
    };
    // Only the end of the JSON is compared. In the last case ff and each of the three bytes of the
    // encoded surrogate ed a0 80 becomes a replacement character of its own, hence four between a
    // and b.
    for (const auto& [hex, ending] : cases)
        EXPECT_THAT(toJson(decodeNotification(bytes(hex))), testing::EndsWith(ending)) << hex;
}

TEST(Codec, DamagedBytesGiveAnErrorAndNothingWorse) {
    // Among them are a missing value, a number that runs on too long, lengths that reach past the
    // end, and an inner length of 127 within a message of four bytes.
    for (const char* hex :
         {"01", "08", "08ffffffffffffffffffff01", "2205", "22ffffffff0f", "32040a7f0801", "7b7b7b7b"}) {
        EXPECT_THROW(decodeNotification(bytes(hex)), DecodeError) << hex;
    }
    // Requests are stricter than notifications here: bad UTF-8 in a notification's text is
    // replaced, as tested above, but in a request it is an error.
    EXPECT_THROW(decodeRequest(bytes("32040a02c080")), DecodeError) << "an overlong character";

    const std::string whole = bytes(vectors::everyNotification);
    // The fixed seed makes a failure repeatable.
    Random random(1);
    for (std::size_t place = 0; place < whole.size(); ++place) {
        std::string changed = whole;
        changed[place] = char(random.next());
        // Each place is tried twice: with the message cut off before it, and with only that byte
        // replaced.
        for (const std::string& damaged : {whole.substr(0, place), changed}) {
            try {
                const std::string understood = encode(decodeNotification(damaged));
                // Damaged bytes may still decode to something else, so they are not compared with
                // the result. What was understood must only stay the same when it is written and
                // read once more.
                ASSERT_EQ(encode(decodeNotification(understood)), understood);
            } catch (const DecodeError&) {
                continue;
            }
        }
    }
}

TEST(Codec, TheLogShowsMemberNamesAndMasksSecrets) {
    // The member given as {} is absent and leaves no trace in the JSON, while masked members still
    // show that they were set. The quote and the line break must come out escaped.
    EXPECT_EQ(toJson(makeRequest(LoginReq{2, "phone", "account", "a\"\n", {}, "token"})),
              R"({"protocolId":201,"messageId":1,"loginReq":{"Type":2,"phoneId":"***","thirdID":"***",)"
              R"("channelId":"a\"\u000a","extInfo":"***"}})");
    for (const std::string& line : {toJson(makeRequest(ConvertGiftCodeReq{"secret"})),
                                    toJson(makeRequest(CreateOrderReq{.platExInfo = "secret"})),
                                    toJson(makeNotification(CreateOrderResp{.platExInfo = "secret"}))}) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("secret")));
    }
    EXPECT_EQ(nameOfCode(50005), "FAIL_ROOM_RESOURCE_OVER");
    EXPECT_EQ(nameOfCode(12345), "12345");
}

TEST(Frames, AreTheLengthAndTheCiphertext) {
    // The big-endian length counts the padded ciphertext: 7 bytes are filled up to 8, and below,
    // 16 bytes grow to 24 (hex 18), since a full block still gets a block of padding.
    EXPECT_EQ(packed(bytes("08ca0110012a00")), bytes("00000008") + bytes(vectors::keepAliveCiphertext));
    EXPECT_EQ(packed("0123456789abcdef", {.key = "7e2c3fa6 and more"}),
              bytes("00000018") + bytes(vectors::twoBlocksCiphertext));

    int errors = 0;
    const log::Listener listener([&](log::Level level, std::string_view) { errors += level == log::Level::Error; });
    // An initial vector of five characters is refused with one logged error and no frame.
    EXPECT_EQ(packed("text", {.iv = "short"}), "");
    EXPECT_EQ(errors, 1);
}

TEST(Frames, AreReassembledHoweverTheStreamIsCut) {
    const std::string longer(300, 'x');
    // Two of the five frames cannot be deciphered: "abc" is no whole block, and another has a
    // different key.
    const std::string stream =
        packed("first") + bytes("00000003616263") + packed("") + packed("key", {.key = "otherkey"}) + packed(longer);
    for (std::size_t size = 1; size <= stream.size(); ++size) {
        PackageExample frames;
        std::vector<std::string> payloads;
        for (std::size_t start = 0; start < stream.size(); start += size) {
            ASSERT_EQ(
                frames.Unpack(stream.substr(start, size), [&](std::string payload) { payloads.push_back(payload); }),
                Outcome::Fine);
        }
        // Each unreadable frame yields the single byte 01 in its place, and the frames after it
        // stay in step. The empty payload is delivered too.
        ASSERT_THAT(payloads, ElementsAre("first", "\x01", "", "\x01", longer)) << size;
    }
}

TEST(Frames, AnImpossibleLengthIsReportedAndLeavesNothingBehind) {
    PackageExample frames;
    std::vector<std::string> payloads;
    const auto keep = [&](std::string payload) { payloads.push_back(payload); };
    // As a signed number 80000000 is negative. The frame before it is still delivered, the one
    // after it is discarded with the rest of the buffer.
    EXPECT_EQ(frames.Unpack(packed("before") + bytes("80000000") + packed("dropped"), keep), Outcome::NegativeLength);
    EXPECT_EQ(frames.Unpack(packed("after") + bytes("01000001"), keep), Outcome::TooLong);
    // The limit itself, 16777216, is allowed, while one more was too long. Only the length has
    // come, so there is no payload yet.
    EXPECT_EQ(frames.Unpack(bytes("01000000"), keep), Outcome::Fine);
    EXPECT_THAT(payloads, ElementsAre("before", "after"));
}

}  // namespace
}  // namespace vexa
