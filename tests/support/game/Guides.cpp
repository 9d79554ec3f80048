/*
 * Carries out what the guides ask by real input: taps, drags, keys and the wheel. The set-up guide
 * is followed without knowing its steps: obeyGuide() taps inside the ring and watches guideHint()
 * for a change. Short runs after the taps give the screens time to react.
 */
#include "support/game/Guides.h"

#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "setup/guide/GameGuideManager.h"
#include "setup/guide/GuidePointer.h"
#include "ui/host/PackagesManager.h"
#include "ui/lobby/Main_GuidePanel.h"
#include "ui/login/Login_Gui.h"

namespace vexa {

void signUp(Player& player) {
    player.enterAccount("newcomer");
    const Login_Gui& screen = *uiHub().login_Gui;
    player.untilShown(screen.Nick_Panel);
    player.settle();
    player.fill(screen.NickInputField, "新兵");
    player.tap(screen.NickBtn);
    player.settle();
}

void readLobbyGuide(Player& player) {
    const Main_GuidePanel& guide = *uiHub().mainGuidePanel;
    while (player.shown(guide.rightBtn)) player.tap(guide.rightBtn);
    player.tap(guide.closeBtn);
    player.run(0.5f);
}

// Gives an empty text when no guide is shown, so the end of the guide also counts as a change of
// hint.
std::string guideHint() {
    const GameGuideManager& guide = *uiHub().GameGuidePanel;
    return guide.isGuideShow ? guide.guideText->text : "";
}

// Needs a guide on show. With none, the hint has nothing to change from, and the taps run out and
// throw.
void obeyGuide(Player& player) {
    constexpr int columns = 3, rows = 5;
    const std::string hint = guideHint();
    const Rect& ring = Rect::of(uiHub().GameGuidePanel->pointer->object());
    for (int i = 0; i < columns * rows; ++i) {
        // The ring's middle first; on the ground each further tap finds a free spot.
        const Vec2 cell((i / rows + 1) % columns, (i + 2) % rows);
        player.tapAt(ring.onScreen().at((cell + 0.5f) / Vec2(columns, rows)));
        player.run(0.4f);
        if (guideHint() != hint) return;
    }
    throw DriverError("the guide is stuck at: " + hint);
}

void moveCamera(Player& player) {
    if (!PackagesManager::usesKeyboardAndMouse()) {
        const Vec2 stick = player.pointOn("Game_Uis/JoystickMove");
        return player.drag(stick, stick + Vec2(0, 40), 4);
    }
    input().post(KeyInput{Key::Up});
    player.step(3);
    // Without the release the key would stay held for the steps that follow.
    input().post(KeyInput{Key::Up, false});
    player.step();
}

void zoomCamera(Player& player) {
    const Vec2 middle = engine().screenSize / 2.0f;
    if (PackagesManager::usesKeyboardAndMouse()) return player.wheel(middle, 1);
    player.pointerDown(middle - Vec2(30, 0), 0);
    player.pointerDown(middle + Vec2(30, 0), 1);
    // The fingers start 60 apart and end 90 apart. Both are lifted afterwards, so that no touch is
    // left for the next step.
    player.pointerMove(middle + Vec2(60, 0), 1);
    player.pointerUp(middle + Vec2(60, 0), 1);
    player.pointerUp(middle - Vec2(30, 0), 0);
}

void untilLesson(Player& player, std::string_view text, float seconds) {
    player.untilText(text, seconds);
    player.run(0.5f);
}

}  // namespace vexa
