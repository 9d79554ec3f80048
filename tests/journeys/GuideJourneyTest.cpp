/*
 * Follows the tutorials: the guide in the first level's set-up, which a new player must obey step
 * by step, and the picture guide in the settings. Most tests sign up a new player through
 * inFirstSetUp and then let obeyGuide do what the current hint asks. They check that the guide
 * leads to a win, that leaving it midway restores the screen, that dragging works, and that a
 * returning player is left alone. The position of a hint in allHints serves as the number of its
 * step.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "battle/controller/GameController.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "setup/Level_Manager.h"
#include "setup/guide/GameGuideManager.h"
#include "setup/guide/GuidePointer.h"
#include "setup/levels/Level_Gui.h"
#include "setup/screens/SetUpArmy_Gui.h"
#include "support/game/Campaign.h"
#include "support/game/GameTest.h"
#include "support/game/Guides.h"
#include "ui/lobby/Main_Gui.h"
#include "ui/lobby/Main_GuidePanel.h"
#include "ui/settings/Settings_Gui.h"

namespace vexa {
namespace {

using testing::ElementsAreArray;

// The order is that of the guide, and tests also refer to single hints by index, such as 3, 4, 8
// and 9. A hint added in the middle shifts those.
const std::vector<std::string> allHints{"这里显示了您可以使用的金钱和放置单位的数量",
                                        "这里显示了您可以\n放置和未解锁的单位\n请点击士兵",
                                        "这里显示了您当前选择单位的等级和属性",
                                        "请点击或拖拽左侧地面，放置尽量多的士兵",
                                        "点击此按键可一键清除已放置的单位，请点击",
                                        "点击此处可切换显示的兵种类别,请点击骑兵",
                                        "请点击选中骆驼兵",
                                        "请放置尽量多的骆驼兵",
                                        "拖拽此按钮可调整镜头位置",
                                        "对战开始后，拖拽屏幕右侧可调整镜头角度",
                                        "新手教程完毕，点击按钮，开始战斗吧！"};

Level_Manager& levels() {
    return *world().findComponent<Level_Manager>();
}

class GuideJourney : public GameTest {
protected:
    // A signed-up player first has to get through the lobby's guide. Its hint blocks the custom
    // game, and the button for the levels is tapped at its place under the guide's panel.
    Player& inFirstSetUp(Settings settings = {}) {
        Player& player = launch(std::move(settings));
        signUp(player);
        readLobbyGuide(player);
        EXPECT_FALSE(player.canTap(uiHub().main_Gui->playCustom_Btn)) << "the hint leaves one way";
        player.tap("GuidePanel_Gui/playLevels_Btn");
        player.settle();
        enterLevel(player, 1);
        return player;
    }

    /// Obeys to the end, and checks that each hint is in view and clear of the control that it speaks of.
    static std::vector<std::string> followGuide(Player& player) {
        const GameGuideManager& guide = *uiHub().GameGuidePanel;
        std::vector<std::string> hints;
        // A guide that never ends would loop forever. The bound stops it after 12 hints, one more
        // than the 11 expected, so the comparison with allHints fails and the test does not hang.
        while (guide.isGuideShow && hints.size() <= allHints.size()) {
            hints.push_back(guideHint());
            const Area bubble = guide.bubble->onScreen();
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // argument.
            EXPECT_TRUE((Area{Vec2(0), engine().screenSize}.contains(bubble))) << hints.back();
            // Bubble and target have to be compared before obeyGuide, which moves the guide on to
            // its next step.
            EXPECT_TRUE(bubble.intersection(guide.pointer->target->onScreen()).empty()) << hints.back();
            obeyGuide(player);
        }
        return hints;
    }

    // The full paths show where each control hangs in the tree, so one that was moved elsewhere
    // and not returned changes the list. Sorting makes the order of siblings irrelevant.
    static std::vector<std::string> setUpControls() {
        std::vector<std::string> paths;
        for (const Rect* rect : uiHub().setUpArmy_Gui->object().getAllInChildren<Rect>()) {
            paths.push_back(rect->object().path());
        }
        std::ranges::sort(paths);
        return paths;
    }
};

TEST_F(GuideJourney, ANewPlayerWhoDoesWhatTheGuidesSayWinsTheFirstLevel) {
    // A common wide screen, a narrow 4:3 one and a very wide one, since bubble and target can
    // collide on one shape and not on another.
    for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
        SCOPED_TRACE(size.x);
        Player& player = inFirstSetUp({.size = size});
        EXPECT_THAT(followGuide(player), ElementsAreArray(allHints));
        player.untilResult();
        EXPECT_EQ(uiHub().gc->outcome, BattleResult::Win);
        EXPECT_EQ(levels().GetHighestLevelId(), 1);
    }
}

TEST_F(GuideJourney, LeavingAtAnyStepPutsEverythingBackAndTheNextRunIsWhole) {
    Player& player = inFirstSetUp();
    const GameGuideManager& guide = *uiHub().GameGuidePanel;
    const auto leave = [&] {
        player.press(Key::Escape);
        player.settle();
        EXPECT_FALSE(guide.isGuideShow || player.shown(guide));
        return setUpControls();
    };
    // Leaving at the first hint gives the list that all later ones are compared with. The check
    // for Level_UIs makes sure that this reference is itself whole.
    const std::vector<std::string> controls = leave();
    EXPECT_THAT(controls, testing::Contains("Canvas/SetUpArmy_Panel/PlayLevel_UIs/Level_UIs"));
    // For every later step the level is entered anew and the guide obeyed that many times.
    // Arriving at allHints[steps] proves that each run begins with the first hint again, wherever
    // the last one was left.
    for (std::size_t steps = 1; steps < allHints.size(); ++steps) {
        enterLevel(player, 1);
        for (std::size_t i = 0; i < steps; ++i) obeyGuide(player);
        ASSERT_EQ(guideHint(), allHints[steps]);
        EXPECT_EQ(leave(), controls) << allHints[steps];
    }

    player.tap(uiHub().level_Gui->back_Btn);
    player.settle();
    // The custom game uses the same set-up screen, so it must find all controls in place and work
    // without a guide.
    player.tap(uiHub().main_Gui->playCustom_Btn);
    player.settle();
    placeRank(player, Army::Man, 1, -10);
    player.tap(uiHub().setUpArmy_Gui->resetArmy_Btn);
    placeRank(player, Army::Camel, 1, -10);
    EXPECT_EQ(setUpControls(), controls) << "the sandbox knows no guide";
}

TEST_F(GuideJourney, ByTouchOneDragFillsTheFieldAndTheLiftedStickWorks) {
    Player& player = inFirstSetUp({.store = App_Stores::Google});
    while (guideHint() != allHints[3]) obeyGuide(player);
    const Area ground = uiHub().GameGuidePanel->ground->onScreen();
    // One stroke from corner to corner has to place as many soldiers as the step demands; the
    // guide then moves on to the hint about clearing them.
    player.drag(ground.min, ground.max, 180);
    ASSERT_EQ(guideHint(), allHints[4]);

    while (guideHint() != allHints[8]) obeyGuide(player);
    const Vec3 before = Camera::main()->object().position();
    const Vec2 stick = player.pointOn(uiHub().GameGuidePanel->joystick);
    // Dragging the stick to the right must move the camera, yet it does not complete the step. The
    // tap in the middle of the screen does.
    player.drag(stick, stick + Vec2(200, 0));
    EXPECT_GT(Camera::main()->object().position().x, before.x);
    EXPECT_EQ(guideHint(), allHints[8]);
    player.tapAt(engine().screenSize / 2.0f);
    EXPECT_EQ(guideHint(), allHints[9]);
}

TEST_F(GuideJourney, AReturningPlayerSeesOnlyThePicturesAndOnlyOnRequest) {
    Player& player = launch();
    player.logIn();
    const Main_GuidePanel& guide = *uiHub().mainGuidePanel;
    EXPECT_FALSE(player.shown(guide));
    const auto open = [&] {
        player.tap(uiHub().main_Gui->settings_Btn);
        player.settle();
        player.tap(uiHub().settings_Gui->guideBtn);
    };
    // The buttons in view, and the dots.
    const auto page = [&] {
        std::string state = player.shown(guide.leftBtn) ? "<" : "";
        for (const Image* dot : guide.dot) state += dot->sprite.name() == "choose" ? "O" : ".";
        return state + (player.shown(guide.rightBtn) ? ">" : "") + (player.shown(guide.closeBtn) ? "x" : "");
    };

    open();
    // There is no x on the first three pages: the guide cannot be closed until the last page has
    // been seen. From then on the x stays, on earlier pages and also when the guide is opened
    // again at its first page.
    for (const char* expected : {"O...>", "<.O..>", "<..O.>"}) {
        EXPECT_EQ(page(), expected);
        player.tap(guide.rightBtn);
    }
    EXPECT_EQ(page(), "<...Ox");
    EXPECT_EQ(guide.showImage->sprite.name(), "4");
    player.tap(guide.leftBtn);
    EXPECT_EQ(page(), "<..O.>x");
    player.tap(guide.closeBtn);
    open();
    EXPECT_EQ(page(), "O...>x");
    player.tap(guide.closeBtn);

    // The guide of the first level must stay away too, not only the one in the lobby.
    openLevelSelect(player);
    enterLevel(player, 1);
    EXPECT_FALSE(player.shown(uiHub().GameGuidePanel));
}

}  // namespace
}  // namespace vexa
