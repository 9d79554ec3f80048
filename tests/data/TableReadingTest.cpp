/*
 * Checks the way from an encrypted table file to typed records: Base64 and AES first, then JSON,
 * then the conversion of values to the types of the members. The early tests take these stages one
 * by one, and the later ones go through loadTable, whose errors must name the table and the
 * reason. The last test covers the stats that are computed from the rows once they are read.
 */
#include <gmock/gmock.h>

#include "data/records/ArmyRecord.h"
#include "data/records/LevelValues.h"
#include "data/records/LobbyRecords.h"
#include "data/records/Tables.h"
#include "engine/core/Resources.h"

namespace vexa {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableCipher, MatchesTheStandardAndIgnoresLineBreaks) {
    // From `openssl enc -aes-128-ecb -base64` with the default key.
    const std::string plain = R"([{"name":"士兵"}])";
    EXPECT_EQ(AESEncrypt(plain, defaultTableKey), "Lrh524F4dN6Wx1oMHjmcQ/8gcYqJj+NzHSbdfspfEQ4=");
    EXPECT_EQ(AESDEncrypt("Lrh524F4dN6Wx1oMHj\r\n mcQ/8gcYqJj+NzHSbdfspfEQ4=\n", defaultTableKey), plain);
    for (std::size_t length : {0, 16, 32}) {  // Each amount of Base64 padding.
        // The cipher fills up to the next whole block of 16 and adds a full block when the text
        // already ends on one. These lengths become 16, 32 and 48 bytes, which take two, one and
        // no equals signs in Base64.
        const std::string text(length, 'x');
        EXPECT_EQ(AESDEncrypt(AESEncrypt(text, defaultTableKey), defaultTableKey), text);
    }
}

TEST(JsonReader, ConvertsValuesToTheMembersTypes) {
    const auto levels = fromJson<std::vector<LevelValues>>(R"([
        {"Id": 2.5, "Name": 12, "availableGold": "300", "availableArmy": "many", "design": 4, "Des": null},
        {"Id": 3.5, "comment": {"Id": [9]}},
        {"id": 7}])");
    // Halves go to the even neighbour, as the 2.5 here becomes 2 and the 3.5 below becomes 4.
    EXPECT_EQ(levels[0].Id, 2);
    EXPECT_EQ(levels[0].Name, "12");
    EXPECT_EQ(levels[0].availableGold, 300);
    // Text that is no number leaves 0 and does not fail the table.
    EXPECT_EQ(levels[0].availableArmy, 0);
    EXPECT_EQ(levels[0].design, LevelDesign::Volcano);
    // The unknown key is skipped with all that it holds, so the Id nested inside it does not reach
    // the record.
    EXPECT_EQ(levels[1].Id, 4);
    // Keys are matched by case, so the lowercase one fills nothing.
    EXPECT_EQ(levels[2].Id, 0);
    EXPECT_EQ(fromJson<StatsValues>(R"({"coin": 5})").healthPercent, 100);
}

TEST(JsonReader, SetterKeysFillOtherMembers) {
    const auto level = fromJson<LevelValues>(R"({"Rewards": "10001:500;90001:3", "Design": "Icy", "ArmySetUp": [
        {"ArmyValue": "Knight", "Position": "-12.5:30"}, {"ArmyValue": 40012, "Position": "4:7:9"}]})");
    EXPECT_EQ(level.rewards, (std::vector<pb::Prop>{{.Id = 10001, .Num = 500}, {.Id = 90001, .Num = 3}}));
    EXPECT_EQ(level.design, LevelDesign::Icy);
    EXPECT_EQ(level.ArmySetUp[0].armyValue, Army::Knight);
    // Two numbers are x and z, and y stays 0. A third number, as in the next entry, is ignored.
    EXPECT_EQ(level.ArmySetUp[0].position, Vec3(-12.5f, 0, 30));
    EXPECT_EQ(level.ArmySetUp[1].armyValue, Army::Knight);
    EXPECT_EQ(level.ArmySetUp[1].position, Vec3(4, 0, 7));

    // The value is a string that itself contains JSON, so it is parsed a second time.
    const auto chest = fromJson<ClientBoxInfo>(R"({"props": "[{\"id\": 50004, \"pro\": 8}]"})");
    EXPECT_EQ(chest.Props.at(0).pro, 8);
}

TEST(Tables, ABrokenTableIsNamedWithThePlaceAndTheReason) {
    const auto encrypted = [](std::string_view json) { return AESEncrypt(json, defaultTableKey); };
    // Each entry is the content of a file and a part of the message it must cause. The foreign key
    // has 16 characters, as AES-128 needs, so it fails for being wrong and not for its length.
    const std::pair<std::string, const char*> cases[] = {
        {"not base64!", "not Base64"},
        {AESEncrypt("[]", "another-key-here"), "the key is wrong"},
        {encrypted("[{},\n{]"), "line 2"},
        {encrypted("{}"), "expected an array"},
        {encrypted(std::string(1000, '[')), "nested too deeply"},
        {encrypted(R"([{"Id": 1e30}])"), "[0].Id: 1e30 is too large"},
        {encrypted(R"([{"Rewards": "10001:5;"}])"), "[0].Rewards: '' is not two numbers"},
        {encrypted(R"([{}, {"ArmySetUp": [{"Position": "nan:3"}]}])"), "[1].ArmySetUp[0].Position: 'nan:3'"},
        {encrypted(R"([{"ArmySetUp": [{"ArmyValue": "knight"}]}])"), "unknown value 'knight'"},
    };
    const auto load = [] { loadTable<LevelValues>("Json/BrokenAes"); };
    // This has to run before the loop, which defines the file under this very name.
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr("Json/BrokenAes: the file is missing")));
    for (const auto& [file, reason] : cases) {
        resources::define("Json/BrokenAes.txt", file);
        EXPECT_THAT(load, ThrowsMessage<ContentError>(AllOf(HasSubstr("Json/BrokenAes"), HasSubstr(reason))));
    }
}

TEST(ArmyRecord, FinalStatsAreTheRowWithSpeedsRelativeToLevelOne) {
    const auto kind = fromJson<ArmyRecord>(R"({"id": "40017", "hitDistance": 60, "StatsValuesLvL": [
        {"movementSpeedPercent": 0},
        {"healthPercent": 250, "attackSpeedPercent": 130, "movementSpeedPercent": 0}]})");
    EXPECT_EQ(kind.army, Army::Trebuchet);
    const StatsFinal stats = kind.ReturnFinalStats(2);
    EXPECT_EQ(stats.healthFinal, 250);
    EXPECT_EQ(stats.hitDistance, 60);
    // The first row gives no attack speed and gets the default of 100, so 130 becomes 1.3.
    EXPECT_FLOAT_EQ(stats.attackSpeedMultiplierFinal, 1.3f);
    // Both rows have speed 0, as for a kind that cannot move. The ratio 0 / 0 must come out as 1,
    // not as NaN.
    EXPECT_EQ(stats.movementSpeedMultiplierFinal, 1);
    // Levels count from 1, so with two rows both 0 and 3 are out of range.
    EXPECT_THROW(kind.ReturnFinalStats(0), Error);
    EXPECT_THROW(kind.ReturnFinalStats(3), Error);
    EXPECT_THROW(fromJson<ArmyRecord>(R"({"id": "Tank", "StatsValuesLvL": [{}]})"), Error);
}

}  // namespace
}  // namespace vexa
