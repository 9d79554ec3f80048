/*
 * Turns random draws into input for the game. act surveys the interface, picks one kind of action
 * by weighted luck and steps a few frames; findLobby repeats a smaller choice of actions until the
 * lobby can be tapped. Both tap single controls through tapControl, each with its own tally of
 * earlier taps. Actions are noted before they are made, so the trail includes the one that broke
 * something. The draws share one seeded generator, so adding or reordering a draw changes what a
 * seed plays from there on.
 */
#include "support/game/monkey/Monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "support/Picks.h"
#include "ui/dialog/Message_Gui.h"
#include "ui/hub/Animation_Gui.h"
#include "ui/hub/Ui_Manager.h"
#include "ui/lobby/Main_Gui.h"

namespace vexa {
namespace {

using Phase = PointerInput::Phase;

// Digits go, so that rows such as Item1 and Item12 share one name, and with it one tally and one
// handicap in tapControl.
std::string nameOf(const GameObject& control) {
    std::string path = control.path();
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    return path;
}

bool lobbyIsInFront(Driver& game) {
    return Ui_Manager::instance && !uiHub().animation_Gui->isShown() && game.canTap(uiHub().main_Gui->playLevels_Btn);
}

bool wouldQuit(Driver& game, const GameObject& control) {
    if (control.name == "Confirm") return control.path().find("exitPanel") != std::string::npos;
    // The message dialog's yes button answers other questions too, so it counts as an exit only
    // while the question about quitting is on screen.
    return Ui_Manager::instance && &control == &uiHub().message_Gui->yes_Btn->object() && game.sees("是否退出游戏");
}

}  // namespace

void Monkey::act(Driver& game) {
    std::vector<Control> controls = lookAround();
    if (random_.value() < 0.9f) spareExit(game, controls);
    const int luck = random_.range(0, 100);
    if (ui().focusedField() && random_.value() < 0.6f) {
        type(game);
    } else if (luck < 62) {
        tapControl(game, std::move(controls), taps);
    } else if (luck < 65) {
        tapTwoAtOnce(game, controls);
    } else if (luck < 80) {
        tapAround(game);
    } else if (luck < 88) {
        dragOrPinch(game);
    } else if (luck < 97) {
        pressKey(game);
    } else {
        note("wait");
        game.run(random_.range(1.0f, 6.0f));
    }
    // Often too soon for a fade to end or a reply to come.
    game.step(random_.range(0, random_.value() < 0.5f ? 4 : 40));
}

bool Monkey::findLobby(Driver& game) {
    // Enough to sit out an online match.
    constexpr int attempts = 900;
    // A tally of its own: the search starts with no control held back by the many taps in the
    // member map, and leaves that map as it was.
    std::map<std::string, int> tried;
    for (int i = 0; i < attempts && !engine().quitting(); ++i) {
        if (lobbyIsInFront(game)) return true;
        std::vector<Control> controls = lookAround();
        spareExit(game, controls);
        if (ui().focusedField() && random_.value() < 0.5f) {
            const InputField& field = *ui().focusedField();
            note("fill in " + field.object().path());
            if (game.canTap(field)) game.fill(field, std::to_string(random_.range(20, 99)));
        } else if (const float luck = random_.value(); luck < 0.2f) {
            note("back");
            game.press(Key::Escape);
        } else if (luck < 0.3f) {
            note("tap anywhere");
            game.tapAt(anywhere());
        } else {
            tapControl(game, std::move(controls), tried);
        }
        game.run(0.7f);
    }
    return false;
}

std::string Monkey::trail() const {
    return fmt::format("    {}", fmt::join(trail_, "\n    "));
}

void Monkey::note(const std::string& action) {
    constexpr std::size_t remembered = 25;
    if (onAction) onAction(action);
    trail_.push_back(action);
    if (trail_.size() > remembered) trail_.pop_front();
}

std::vector<Monkey::Control> Monkey::lookAround() {
    // A rare later look picks up the canvases of scenes loaded since. emplace leaves known names
    // alone, so a screen once seen stays seen.
    if (screens.empty() || random_.value() < 0.01f) {
        for (GameObject* root : world().roots()) {
            for (const Canvas* canvas : root->getAllInChildren<Canvas>()) screens.emplace(canvas->object().name, false);
        }
    }
    std::vector<Control> controls;
    ui().layOut();
    for (const ShownRect& shown : ui().survey()) {
        GameObject& object = shown.rect->object();
        const GameObject& screen = object.getInParents<Canvas>()->object();
        if (&screen != &object && shown.alpha > 0) screens[screen.name] = true;
        // A label that passes its presses up to a button has the button as its receiver, so the
        // label is left out and the button listed.
        if (shown.raycaster && shown.blocks && PointerRouter::receiverOf(&object) == &object)
            controls.push_back({&object, nameOf(object)});
    }
    return controls;
}

void Monkey::spareExit(Driver& game, std::vector<Control>& controls) {
    std::erase_if(controls, [&](const Control& control) { return wouldQuit(game, *control.object); });
}

// A flurry on one control is what places an army.
void Monkey::tapAround(Driver& game) {
    Vec2 point = anywhere();
    note(fmt::format("tap around {:.0f} {:.0f}", point.x, point.y));
    const Ref<GameObject> first = ui().objectAt(point);
    game.tapAt(point);
    // A draw of zero or less ends it at the one tap. A draw of 11 tries eleven more points, and
    // those over another object are skipped.
    for (int i = random_.range(-4, 12); i > 0; --i) {
        point = anywhere();
        if (ui().objectAt(point) != first.get()) continue;
        game.step(random_.range(0, 12));
        game.tapAt(point);
    }
}

Vec2 Monkey::anywhere() {
    // x is drawn on a line of its own because C++ leaves the order in which arguments are
    // evaluated open; two draws in one call could swap the coordinates between compilers.
    const float x = random_.value();
    return Vec2(x, random_.value()) * engine().screenSize;
}

// Each control draws a lot, which its earlier taps and its like in the same list make worse. The best one in reach
// wins.
void Monkey::tapControl(Driver& game, std::vector<Control> controls, std::map<std::string, int>& tried) {
    std::map<std::string_view, int> alike;
    for (const Control& control : controls) ++alike[control.name];
    std::vector<std::pair<float, const Control*>> lots;
    for (const Control& control : controls) {
        const auto known = tried.find(control.name);
        // Low lots win. A button alone of its name and not yet tapped draws below 1; a row among
        // four alike, tapped twice under that name, draws below (2 + 1) * 4 = 12. Without the
        // second factor a long list would crowd out single buttons by its number of rows.
        const int handicap = (known == tried.end() ? 1 : known->second + 1) * alike[control.name];
        lots.emplace_back(random_.value() * float(handicap), &control);
    }
    std::ranges::sort(lots);
    for (const auto& [lot, control] : lots) {
        // Looking for the control must not scroll a list that something covers.
        const GameObject* front = ui().objectAt(Rect::of(*control->object).onScreen().center());
        // A centre with nothing at it passes, as for a row scrolled out of view, which canTap may
        // still bring in.
        if (front && front->getInParents<Canvas>() != control->object->getInParents<Canvas>()) continue;
        if (!game.canTap(control->object)) continue;
        note("tap " + control->object->path());
        ++tried[control->name];
        // The spot is fixed before the first tap, so the second of a double tap lands there even
        // if the first moved or closed the control.
        const Vec2 point = game.pointOn(control->object);
        for (int i = random_.value() < 0.1f ? 2 : 1; i > 0; --i) game.tapAt(point);
        return;
    }
    note("find nothing to tap");
}

void Monkey::tapTwoAtOnce(Driver& game, const std::vector<Control>& controls) {
    if (controls.empty()) return note("find nothing to tap");
    GameObject* objects[] = {pick(random_, controls).object, pick(random_, controls).object};
    note(fmt::format("tap both {} and {}", objects[0]->path(), objects[1]->path()));
    // The presses go out as bare pointer input without asking canTap, so a covered control leaves
    // its press to whatever lies in front.
    const Vec2 points[] = {Rect::of(*objects[0]).onScreen().center(), Rect::of(*objects[1]).onScreen().center()};
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        for (const int finger : {0, 1}) input().post(PointerInput{phase, finger, points[finger]});
        game.step();
    }
}

void Monkey::type(Driver& game) {
    constexpr Key editingKeys[] = {Key::Enter, Key::Enter, Key::Backspace, Key::Delete, Key::Left,
                                   Key::Right, Key::Up,    Key::Down,      Key::Home,   Key::End};
    constexpr std::size_t quoted = 24;
    const std::string text = awkwardText(random_);
    note(fmt::format("type {} bytes: {}", text.size(), text.size() > quoted ? "..." : text));
    input().post(TextInput{text, random_.value() < 0.1f});
    game.step();
    if (random_.value() < 0.5f) game.press(pick(random_, editingKeys));
}

void Monkey::dragOrPinch(Driver& game) {
    const int fingers = random_.range(1, 3), frames = random_.range(1, 15);
    const Vec2 from[] = {anywhere(), anywhere()};
    // A drag may leave the window.
    const Vec2 to[] = {anywhere() * 1.2f - engine().screenSize * 0.1f, anywhere()};
    note(fmt::format("{} from {:.0f} {:.0f}", fingers == 1 ? "drag" : "pinch", from[0].x, from[0].y));
    // There are frames + 2 passes. With frames at 4, pass 0 presses, passes 1 to 4 move to 0.25,
    // 0.5, 0.75 and 1 of the way, and pass 5 lifts at the end point, where part is held at 1.
    for (int frame = 0; frame <= frames + 1; ++frame) {
        const Phase phase = frame == 0 ? Phase::Down : frame > frames ? Phase::Up : Phase::Move;
        const float part = std::min(1.0f, float(frame) / float(frames));
        for (int finger = 0; finger < fingers; ++finger) {
            const int id = fingers == 1 ? PointerInput::mouse : finger;
            input().post(PointerInput{phase, id, mix(from[finger], to[finger], part)});
        }
        game.step();
    }
}

void Monkey::pressKey(Driver& game) {
    const float luck = random_.value();
    if (luck < 0.7f) {
        note("back");
        game.press(Key::Escape);
    } else if (luck < 0.85f) {
        note("turn the wheel");
        const Vec2 point = anywhere();
        game.wheel(point, random_.range(-10.0f, 10.0f));
    } else {
        note("press a key");
        game.press(Key(random_.range(0, int(Key::A))));
    }
}

}  // namespace vexa
