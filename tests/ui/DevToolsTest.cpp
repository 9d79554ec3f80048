/*
 * Runs the developer helpers in small scenes written in place and reads back what they leave
 * behind: image files, a label's text and a share message. The log's switch is static and outlives
 * a scene, so the test that turns it on turns it off again.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/Clock.h"
#include "engine/ui/Text.h"
#include "support/Driver.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "ui/devtools/DebugLogs.h"
#include "ui/devtools/Publicity.h"

namespace vexa {
namespace {

using DevTools = EngineTest;

TEST_F(DevTools, ScreenshotsAreNumberedAndOfTheStoresSize) {
    const TempFolder home;
    // The screenshots go to the Desktop folder under HOME, so this keeps them in the temporary
    // folder.
    setenv("HOME", home.path().c_str(), 1);
    const Window window({.offscreen = true});
    loadScene("Camera { +Camera; +ScreenShotsManager { resolution = Android; orienation = Landscape } }");
    Driver driver;
    // Together the three presses must leave two numbered screenshots and a stopped game clock.
    driver.press(Key::Space);
    driver.press(Key::P);
    driver.press(Key::MiddleButton);
    EXPECT_EQ(gameClock().timeScale, 0);
    EXPECT_EQ(engine().screenSize, Vec2(1280, 720));
    for (const char* name : {"Screenshot_0.png", "Screenshot_1.png"}) {
        const std::string png = readFile(home.path() + "/Desktop/Android/" + name).value();
        // A PNG holds its width and height as big-endian numbers in bytes 16 to 23: 0x0a00 is 2560
        // and 0x0640 is 1600. The length 8 is given because the text contains zero bytes.
        EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x0a\0\0\0\x06\x40", 8)) << "2560 by 1600";
    }
}

TEST_F(DevTools, TheDebugCanvasCountsRepeatsOnlyWhileSwitchedOn) {
    loadScene("First { +Text; +DebugCanvas { textField = @. } }; Second { +DebugCanvas }");
    EXPECT_FALSE(world().find("Second"));
    DebugCanvas::Log("unheard");
    DebugCanvas::debug = true;
    for (const char* line : {"a (1)", "a (1)", "a (1)", "b"}) DebugCanvas::Log(line);
    DebugCanvas::debug = false;
    // The message itself ends in "(1)", so the repeat count has to come after it and not replace
    // it.
    EXPECT_EQ(find<Text>("First").text, "\n-> a (1) (3)\n-> b");
}

TEST_F(DevTools, TheShareTextEndsInTheStoresLink) {
    loadScene(
        "Store : shell/parts.PackagesManager { +PackagesManager { whichStore = Google } }; Share { +ShareManager }");
    find<ShareManager>("Share").Share(12);
    // MatchesRegex compares the whole text, so nothing may follow the id.
    EXPECT_THAT(find<ShareManager>("Share").BuildMessage(),
                testing::MatchesRegex("I just passed level 12 on Vexa.* https.*id=com.korvat.vexa"));
}

}  // namespace
}  // namespace vexa
