/*
 * Covers the text documents that fill C++ structs, the angle helpers and the stored preferences.
 * The document tests define small files in memory and read them back as a Sword, either comparing
 * its fields or expecting an error that says where the mistake is. The preference tests use a
 * temporary folder on disk, and the last one starts a child process and kills it while it is
 * saving.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "support/TempFolder.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Metal { Iron, Gold };
VEXA_ENUM_NAMES(Metal, Iron, Gold)

struct Sword {
    std::string name;
    Metal metal = Metal::Iron;
    Vec3 size{0};
    Color color;
    std::vector<Vec2> edge;
    std::map<std::string, int> runes;
    // A document may set just the fields listed here; others, such as weight below, are refused as
    // unknown.
    VEXA_FIELDS(Sword, name, metal, size, color, edge, runes);
};

TEST(Documents, InheritanceMergesBlocksAndParametersAreFilledInLast) {
    resources::define("test/base.vx", R"(
        $red = #ff0000
        Sword {
            $length = 1; $owner = nobody
            name = "sword of ${owner}"  // a comment
            size = 0.1 $length -$length; color = $red 0.5
            edge = [0 1, 2 3
                    4 5]
            runes { fire = 1; ice = 2; wind = 3 }
        })");
    // Long changes one rune and removes another, and First then changes fire by its path, which
    // leaves fire 9 and ice 5. In First, the right-hand $owner is the Rack's, so the name ends in
    // Ann.
    resources::define("test/Rack.vx", R"(
        Long : test/base.Sword { $length = 3; runes { ice = 5; -wind } }
        Rack { $owner = Ann; First : Long { $owner = $owner; metal = Gold; runes/fire = 9 } })");

    const auto sword = resources::document("test/Rack").at("First").as<Sword>();
    EXPECT_EQ(sword.name, "sword of Ann");
    EXPECT_EQ(sword.metal, Metal::Gold);
    // The base wrote 0.1 $length -$length with a default of 1, but the 3 given by Long is what
    // gets filled in.
    EXPECT_EQ(sword.size, Vec3(0.1f, 3, -3));
    EXPECT_EQ(sword.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_THAT(sword.edge, ElementsAre(Vec2(0, 1), Vec2(2, 3), Vec2(4, 5)));
    EXPECT_EQ(sword.runes, (std::map<std::string, int>{{"fire", 9}, {"ice", 5}}));
    // Extending the base must leave it unchanged, so on its own it still uses its default owner.
    EXPECT_EQ(Asset<Sword>("test/base.Sword")->name, "sword of nobody");
}

TEST(Documents, AMistakeNamesTheFileTheLineAndTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"Bad {\n size = 1 2\n}", "Bad.vx:2: size: expected 3 numbers"},
        {"Bad {\n\n weight = 1 }", "Bad.vx:3: weight: unknown field"},
        {"Bad { metal = Tin }", "Bad.vx:1: metal: unknown value 'Tin'"},
        {"Bad { size = nan }", "expected a number, not 'nan'"},
        {"Bad { name = \"open\n}", "Bad.vx:1: the text has no closing quote"},
        {"Bad {\n runes {\n}", "Bad.vx:1: '{' is never closed"},
        {"Bad { name $x }", "expected '=', ':' or '{'"},
        {"Bad { name = $x }", "unknown parameter $x"},
        {"Bad : Gone {}", "there is no 'Gone' to extend"},
        {"Other : Bad {}\nBad : Other {}", "extends or contains itself"},
        {"Bad { edge = " + std::string(5000, '['), "nested too deeply"},
        {"Other {}", "Bad: no content has this path"},
    };
    for (const auto& [text, message] : cases) {
        // Defining the same file again replaces its text, so each case has to be read afresh.
        resources::define("Bad.vx", text);
        EXPECT_THAT([] { resources::document("Bad").as<Sword>(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST(Math, AnglesFollowTheGamesConventions) {
    EXPECT_NEAR((fromEuler(0, 90, 0) * axis::forward).x, 1, 1e-6);
    EXPECT_NEAR((fromEuler(90, 0, 0) * axis::forward).y, -1, 1e-6);
    // Angles come back between 0 and 360, so -30 is read as 330 and -90 as 270.
    EXPECT_LT(glm::distance(toEuler(fromEuler(-30, -90, 10)), Vec3(330, 270, 10)), 1e-3);
    EXPECT_LT(glm::distance(toEuler(lookRotation({-1, -1, 0})), Vec3(45, 270, 0)), 1e-3);
    // Looking straight up is the special case in which the direction is parallel to the up axis.
    EXPECT_NEAR((lookRotation(axis::up) * axis::forward).y, 1, 1e-6);
    // From 10 to 300 the short way is 70 degrees down through 0, so a step of 20 ends at -10,
    // which is 350.
    EXPECT_NEAR(toEuler(rotateTowards(fromEuler(0, 10, 0), fromEuler(0, 300, 0), 20)).y, 350, 1e-3);
    // A negated quaternion is the same rotation, so the sign must not send the blend the long way
    // round. Half of 70 below 10 is -25, or 335.
    EXPECT_NEAR(toEuler(slerp(fromEuler(0, 10, 0), -fromEuler(0, 300, 0), 0.5f)).y, 335, 1e-3) << "the shorter arc";
    // A blend factor above 1 stops at the target.
    EXPECT_NEAR(toEuler(slerp(fromEuler(0, 10, 0), fromEuler(0, 300, 0), 2)).y, 300, 1e-3);
    EXPECT_NEAR((aroundAxis(axis::up * 2.0f, -90) * axis::forward).x, -1, 1e-6);
    EXPECT_EQ(angleDelta(350, 10), 20);
    EXPECT_EQ(angleDelta(10, 190), 180);
    // Both this and the line above are half turns: 540 is 1.5 turns and rounds to 2, leaving -180,
    // while 180 is 0.5 and rounds to 0, leaving 180.
    EXPECT_EQ(angleDelta(0, 540), -180);
}

TEST(Preferences, SurviveARestartAndADamagedFileIsSetAside) {
    const TempFolder folder;
    const std::string file = folder.path() + "/deep/preferences.json";
    // The folder "deep" does not exist yet, so save() has to create it.
    Preferences first(file);
    first.setInt("Coins", -5);
    first.setString("Name", "将军\n\"");
    ASSERT_TRUE(first.save());

    const Preferences second(file);
    EXPECT_EQ(second.getInt("Coins"), -5);
    EXPECT_EQ(second.getString("Name"), "将军\n\"");
    // A key that holds text gives the fallback when asked for a number.
    EXPECT_EQ(second.getInt("Name", 7), 7);

    writeFile(file, "{\"Coins\": 1");
    EXPECT_FALSE(Preferences(file).hasKey("Coins"));
    EXPECT_EQ(readFile(file + ".damaged"), "{\"Coins\": 1");
}

TEST(Preferences, AKillDuringSavesLeavesAWholeFile) {
    const TempFolder folder;
    const std::string file = folder.path() + "/preferences.json";
    for (int round = 0; round < 5; ++round) {
        // The child writes one byte into this pipe after each finished save, which tells the
        // parent how far it has come.
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences store(file);
            for (int i = 1;; ++i) {
                store.setInt("length", 50'000 + i);
                // The text is as long as the number stored beside it, so a file mixed from two
                // saves would show a mismatch.
                store.setString("text", std::string(50'000 + i, 'x'));
                // _exit() leaves at once, without running the test program's own exit handlers in
                // the child.
                if (!store.save() || write(saved[1], "", 1) != 1) _exit(1);
            }
        }
        // With the parent's copy of the writing end closed, read() returns 0 if the child dies
        // early instead of waiting forever.
        close(saved[1]);
        char byte = 0;
        // Waiting for one more save in each round moves the kill to a different point.
        for (int i = 0; i <= round; ++i) EXPECT_EQ(read(saved[0], &byte, 1), 1);
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it could still be replacing it.
        waitpid(child, nullptr, 0);
        close(saved[0]);

        const Preferences store(file);
        // The fallback of -1 makes a lost file fail too, as its empty text has size 0.
        EXPECT_EQ(int(store.getString("text").size()), store.getInt("length", -1));
    }
}

}  // namespace
}  // namespace vexa
