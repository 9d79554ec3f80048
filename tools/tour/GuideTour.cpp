// A new player's road through the three guides, and the tutorial, with keyboard and mouse and by touch.
#include <fmt/core.h>

#include "Tour.h"
#include "engine/ui/controls/Button.h"
#include "setup/levels/Level_Gui.h"
#include "support/game/Guides.h"
#include "ui/lobby/Main_GuidePanel.h"

namespace vexa {
namespace {

// Starts from the lobby with no guide picture in the way. Each tap is followed by a settle, as the
// next button belongs to a screen that is still opening.
void enterFirstLevel(Player& player) {
    player.tap("GuidePanel_Gui/playLevels_Btn");
    player.settle();
    player.tap(uiHub().level_Gui->Play_Btn);
    player.settle();
}

// Plays the whole tutorial once. The store decides between keyboard and touch, and the name keeps
// the pictures of the two runs apart.
void playTutorial(Tour& tour, App_Stores store, std::string_view name) {
    Player& player = tour.launch({.mode = StartMode::Tutorial, .store = store});
    // Waits until the lesson with this title is on screen, then takes its picture. The titles are
    // compared with what the game shows, so a reworded lesson must be changed here too.
    const auto lesson = [&](std::string_view title, std::string_view stop, float seconds = 10) {
        untilLesson(player, title, seconds);
        tour.shoot(fmt::format("tutorial-{}-{}", name, stop));
    };
    lesson("移动镜头", "1-move");
    moveCamera(player);
    lesson("缩放镜头", "2-zoom");
    zoomCamera(player);
    lesson("放置部队", "3-place");
    player.tap("Cavalry_Toggle");
    player.tap("Knight_Toggle");
    player.tap("info_Btn");
    // Four knights, at z = -6, -2, 2 and 6. The taps on the ground come after the group and the
    // unit have been picked.
    for (int z = -6; z <= 6; z += 4) player.tapGround(-14, float(z));
    lesson("开始战斗", "4-start");
    player.tap("StartGame_Btn");
    player.run(1);
    lesson("观察战场", "5-look");
    lesson("教程完成", "6-done", 120);  // once the battle has its result
}

}  // namespace

VEXA_TOUR_LEG(guides) {
    Player& player = tour.launch();
    signUp(player);
    const Main_GuidePanel& pictures = *uiHub().mainGuidePanel;
    // Pages 1 to 3 are left with the right button, and the fourth with the close button, which
    // ends the guide.
    for (int page = 1; page <= 4; ++page) {
        player.run(1);
        tour.shoot(fmt::format("lobby-guide-{}", page));
        player.tap(page < 4 ? pictures.rightBtn : pictures.closeBtn);
    }
    player.run(0.5f);
    tour.shoot("lobby-hint");
    enterFirstLevel(player);
    // Runs for as long as the guide has a hint, so the number of pictures follows the guide.
    // obeyGuide must bring the guide forward each time, or the loop would not end. Two digits keep
    // the file names in order up to 99.
    for (int step = 1; !guideHint().empty(); ++step) {
        tour.shoot(fmt::format("setup-guide-{:02}", step));
        obeyGuide(player);
    }

    Player& byTouch = tour.launch({.store = App_Stores::Google});
    signUp(byTouch);
    // The lobby's pictures were already taken with the first player, so this one just goes through
    // them to reach the level.
    readLobbyGuide(byTouch);
    enterFirstLevel(byTouch);
    while (!byTouch.sees("拖拽此按钮")) obeyGuide(byTouch);
    tour.shoot("setup-guide-touch");
}

VEXA_TOUR_LEG(tutorial) {
    playTutorial(tour, App_Stores::Steam, "keys");
    playTutorial(tour, App_Stores::Google, "touch");
}

}  // namespace vexa
