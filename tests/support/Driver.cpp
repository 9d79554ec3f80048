/*
 * Turns taps, typing and waits into input events and engine frames, and reads the UI back. A path
 * is looked up again on each use, preferring a visible match. Before a tap, the object is scrolled
 * into view and probed for a point where the pointer router would deliver to it. Pointer methods
 * post one event and step one frame, so the engine has run on it before they return. Waits
 * alternate between checking a condition and stepping, and what cannot be done ends in a
 * DriverError.
 */
#include "support/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Utf8.h"

namespace vexa {
namespace {

constexpr float faintest = 0.01f;

// One enabled group below the threshold, on the object or anywhere above it, is enough to hide it.
bool isVisible(const GameObject& object) {
    for (const GameObject* above = &object; above; above = above->parent()) {
        const auto* group = above->get<CanvasGroup>();
        if (group && group->enabled() && group->alpha < faintest) return false;
    }
    return UiSystem::isShown(object);
}

// Each object named `first`, at any depth, is a possible start from which `rest` is resolved:
// "Shop/Footer/Buy" tries "Footer/Buy" under every "Shop". Parents are visited before their
// children, which sets the order of the matches.
void collectMatches(GameObject& object, std::string_view first, std::string_view rest,
                    std::vector<GameObject*>& found) {
    if (object.name == first) {
        if (GameObject* match = rest.empty() ? &object : object.find(rest)) found.push_back(match);
    }
    for (GameObject* child : object.children()) collectMatches(*child, first, rest, found);
}

// Goes on past the nearest list, so that nested lists are scrolled too, from the inside out. A
// list is left alone if the object is outside its content.
void scrollIntoView(GameObject& object) {
    for (GameObject* above = object.parent(); above; above = above->parent()) {
        auto* list = above->get<ScrollRect>();
        if (list && list->content && object.isInside(list->content->object())) list->reveal(object);
    }
}

// Compares who would receive the tap, not what was hit: a hit on a button's label counts for the
// button. Without a receiver, the hit must lie inside the object.
bool reaches(GameObject* hit, GameObject& object) {
    if (!hit) return false;
    GameObject* receiver = PointerRouter::receiverOf(&object);
    if (receiver) return PointerRouter::receiverOf(hit) == receiver;
    return hit->isInside(object);
}

/// The middle, or else another point of the object that is on the screen and not covered.
std::optional<Vec2> reachablePoint(GameObject& object) {
    if (!UiSystem::isShown(object)) return std::nullopt;
    ui().layOut();
    scrollIntoView(object);
    // The fractions below apply to the part on the screen: of a button 200 wide with its left half
    // cut off, the first try is at 50, not 0.
    const Area area = Rect::of(object).onScreen().intersection({Vec2(0), engine().screenSize});
    if (area.empty()) return std::nullopt;
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            if (reaches(ui().objectAt(area.at({x, y})), object)) return area.at({x, y});
        }
    }
    return std::nullopt;
}

void collectTexts(const GameObject& object, std::vector<Text*>& found) {
    for (Text* text : object.getAllInChildren<Text>()) {
        if (text->enabled() && !text->text.empty() && isVisible(text->object())) found.push_back(text);
    }
}

}  // namespace

GameObject* Driver::Target::find() const {
    if (path_.empty()) return object_;
    const std::size_t slash = path_.find('/');
    const std::string rest = slash == path_.npos ? "" : path_.substr(slash + 1);
    std::vector<GameObject*> matches;
    for (GameObject* root : world().roots()) collectMatches(*root, path_.substr(0, slash), rest, matches);
    const auto visible = std::ranges::find_if(matches, [](GameObject* match) { return isVisible(*match); });
    // A hidden match is still returned when no visible one exists, so that callers can report it
    // as not shown instead of missing.
    return visible != matches.end() ? *visible : matches.empty() ? nullptr : matches.front();
}

GameObject& Driver::Target::require() const {
    GameObject* found = find();
    if (!found) throw DriverError(fmt::format("there is no object '{}'", path_));
    return *found;
}

// Defined here because the header only declares Window, and destroying the unique_ptr needs the
// complete type.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (beforeFrame) beforeFrame();
        runFrame ? runFrame() : engine().step();
    }
}

void Driver::run(float seconds) {
    step(int(std::lround(seconds / Engine::frameLength)));
}

// The condition is checked before each frame, so one that already holds costs none. When the time
// is up, worthWaitingOn may renew it up to 20 times: a 10 s wait can last 210 s of frame time at
// most.
void Driver::until(const std::function<bool()>& condition, float seconds, std::string_view what) {
    int extensions = 20;
    for (long left = std::lround(seconds / Engine::frameLength); !condition(); --left) {
        if (left <= 0 && extensions-- > 0 && worthWaitingOn && worthWaitingOn())
            left = std::lround(seconds / Engine::frameLength);
        if (left > 0) {
            step();
            continue;
        }
        std::string seen;
        for (const std::string& text : texts()) seen += " [" + text + "]";
        throw DriverError(fmt::format("waited {} s in vain for {}; on screen:{}", seconds, what, seen));
    }
}

void Driver::untilShown(const Target& target, float seconds) {
    const GameObject* known = target.find();
    until([&] { return shown(target); }, seconds, known ? known->path() : "an object that did not exist");
}

void Driver::untilText(std::string_view part, float seconds) {
    until([&] { return sees(part); }, seconds, fmt::format("the text '{}'", part));
}

bool Driver::canTap(const Target& target) {
    GameObject* object = target.find();
    return object && reachablePoint(*object);
}

Vec2 Driver::pointOn(const Target& target) {
    GameObject& object = target.require();
    if (const auto point = reachablePoint(object)) return *point;
    if (!UiSystem::isShown(object)) throw DriverError(fmt::format("'{}' is not shown", object.path()));
    const GameObject* cover = ui().objectAt(Rect::of(object).onScreen().center());
    throw DriverError(cover ? fmt::format("'{}' is covered by '{}'", object.path(), cover->path())
                            : fmt::format("'{}' is off the screen or takes no taps", object.path()));
}

void Driver::tap(const Target& target) {
    tapAt(pointOn(target));
}

// Reversed, the labels run from front to back. A match that cannot be reached is passed over, so a
// covered one does not block another.
void Driver::tapText(std::string_view wanted) {
    std::vector<Text*> labels;
    for (GameObject* root : world().roots()) collectTexts(*root, labels);
    std::ranges::reverse(labels);
    for (Text* label : labels) {
        if (label->plainText() != wanted) continue;
        if (const auto point = reachablePoint(label->object())) return tapAt(*point);
    }
    throw DriverError(fmt::format("no text '{}' can be tapped", wanted));
}

void Driver::tapAt(Vec2 pixels) {
    pointerDown(pixels);
    pointerUp(pixels);
}

// With 10 frames from 0 to 100 the moves go to 10, 20 and so on to 100. Pressing and releasing add
// a frame each, 12 in all.
void Driver::drag(Vec2 from, Vec2 to, int frames) {
    pointerDown(from);
    for (int i = 1; i <= frames; ++i) pointerMove(mix(from, to, float(i) / float(frames)));
    pointerUp(to);
}

void Driver::pointerDown(Vec2 pixels, int id) {
    input().post(PointerInput{PointerInput::Phase::Down, id, pixels});
    step();
}

void Driver::pointerMove(Vec2 pixels, int id) {
    input().post(PointerInput{PointerInput::Phase::Move, id, pixels});
    step();
}

void Driver::pointerUp(Vec2 pixels, int id) {
    input().post(PointerInput{PointerInput::Phase::Up, id, pixels});
    step();
}

// The wheel event carries no position, so the pointer has to be moved there first.
void Driver::wheel(Vec2 pixels, float notches) {
    pointerMove(pixels);
    input().post(WheelInput{notches});
    step();
}

void Driver::press(Key key) {
    for (const bool down : {true, false}) {
        input().post(KeyInput{key, down});
        step();
    }
}

void Driver::type(std::string_view text) {
    if (!ui().focusedField()) throw DriverError("no input field has the focus");
    input().post(TextInput{std::string(text)});
    step();
}

// Counts characters, not bytes: "世界" is six bytes but needs two Backspaces. End comes first
// because the tap may leave the caret inside the text. The keys wait in the queue until type()
// steps, and type() throws if the tap gave no focus.
void Driver::fill(const Target& field, std::string_view text) {
    const std::size_t length = decodeUtf8(field.require().require<InputField>().text()).size();
    tap(field);
    input().post(KeyInput{Key::End});
    input().post(KeyInput{Key::End, false});
    for (std::size_t i = 0; i < length; ++i) input().post(KeyInput{Key::Backspace});
    input().post(KeyInput{Key::Backspace, false});
    type(text);
}

// The row is looked up after the first tap, which has opened the list by then.
void Driver::choose(const Target& dropdown, int option) {
    GameObject& object = dropdown.require();
    tap(object);
    GameObject* row = object.findDescendant(fmt::format("Item {}", option));
    if (!row) throw DriverError(fmt::format("'{}' offers no option {}", object.path(), option));
    tap(row);
}

bool Driver::shown(const Target& target) const {
    const GameObject* object = target.find();
    return object && isVisible(*object);
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> result;
    ui().layOut();
    for (const ShownRect& item : ui().survey()) {
        const auto* text = item.rect->object().get<Text>();
        if (!text || !text->enabled() || text->text.empty() || item.alpha < faintest) continue;
        // Growing the rectangle lets one with no width or height still overlap the clip area.
        if (!item.rect->onScreen().grown(0.1f).intersection(item.clip).empty()) result.push_back(text->plainText());
    }
    return result;
}

std::vector<std::string> Driver::texts(const Target& target) const {
    std::vector<Text*> labels;
    collectTexts(target.require(), labels);
    std::vector<std::string> result;
    for (const Text* label : labels) result.push_back(label->plainText());
    return result;
}

bool Driver::sees(std::string_view part) const {
    return std::ranges::any_of(texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

void Driver::screenshot(const std::string& file) {
    if (!window_) window_ = std::make_unique<Window>(Window::Options{.offscreen = true});
    ui().layOut();
    window_->savePng(file);
}

}  // namespace vexa
