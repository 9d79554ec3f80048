/*
 * Plays pointer, wheel and key input into small canvases and checks which controls react, and in
 * what order. load() builds the canvas and makes its buttons and toggles write to events; heard()
 * returns that log and empties it, so each expectation covers the input since the last one.
 * Listeners that a test adds itself write to the same log, which shows their order relative to
 * clicks. Where a layout or a lost focus must settle, the test steps or runs before it looks.
 */
#include <fmt/core.h>

#include "engine/scene/Clock.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace vexa {
namespace {

class TouchProbe : public Component, public PointerHandler {
public:
    std::string heard;

    void OnPointerEnter(const PointerEvent& event) override { note("enter", event); }
    void OnPointerDown(const PointerEvent& event) override { note("down", event); }
    void OnDrag(const PointerEvent& event) override { note("drag", event); }
    void OnPointerUp(const PointerEvent& event) override { note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { note("click", event); }
    void OnPointerExit(const PointerEvent& event) override { note("exit", event); }

private:
    void note(const char* what, const PointerEvent& event) { heard += fmt::format("{}{} ", what, event.pointerId); }
};
VEXA_COMPONENT(TouchProbe);

class UiControls : public UiTest {
protected:
    static constexpr Vec2 middle{640, 360};

    // Subscribes to the controls found under Root at this moment. "-+"[on] picks the minus for
    // false and the plus for true, so toggle A reports A- or A+.
    void load(const std::string& children) {
        loadCanvas(children);
        for (Button* button : find("Root").getAllInChildren<Button>()) {
            button->onClick.add([this, name = button->object().name] { events.push_back(name); });
        }
        for (Toggle* toggle : find("Root").getAllInChildren<Toggle>()) {
            toggle->onValueChanged.add([this, toggle](bool on) { events.push_back(toggle->object().name + "-+"[on]); });
        }
    }
    /// Twenty rows, 100 apart, in a view 400 high.
    void loadList(const std::string& extra = "") {
        std::string rows;
        for (int i = 0; i < 20; ++i) rows += fmt::format("Row{} {{ size = 0 92; +Button }}\n", i);
        load("List : ui/widgets.ScrollList { size = 300 400; Viewport/Content {" + rows + "}\n" + extra + "}");
    }
};

// Finger 0 leaves the pad while pressed: the pad hears the exit but still gets the drag and the
// release, without a click. Finger 1 is released inside, so it clicks and then exits. Neither
// finger's events change the other's.
TEST_F(UiControls, EachFingerStaysWithTheObjectItPressed) {
    load("Pad { size = 200 200; +TouchProbe }");
    driver.pointerDown(middle, 0);
    driver.pointerDown(middle, 1);
    driver.pointerMove({10, 10}, 0);
    driver.pointerUp({10, 10}, 0);
    driver.pointerUp(middle, 1);
    EXPECT_EQ(find<TouchProbe>("Pad").heard, "enter0 down0 enter1 down1 exit0 drag0 up0 up1 click1 exit1 ");
}

TEST_F(UiControls, AClickGoesToTheNearestButtonOnly) {
    load("Outer { size = 400 400; +Button; Inner : ui/widgets.PrimaryButton }");
    driver.pointerDown(middle);
    find("Inner").setActive(true);
    driver.pointerUp(middle);
    // The release lands on Outer, 150 above the press on Inner, and clicks neither. Further down,
    // the Inner that is not interactable swallows its tap instead of passing it to Outer.
    driver.drag(middle, middle + Vec2(0, 150));
    driver.tap("Outer");
    find<Button>("Inner").interactable = false;
    driver.tap("Inner");
    EXPECT_EQ(heard(), (Log{"Inner", "Outer"}));

    // This listener runs after the logging one, so the click is still recorded before Outer
    // destroys itself. The tap that follows finds no button there.
    find<Button>("Outer").onClick.add([] { find("Outer").destroy(); });
    driver.tap("Outer");
    driver.tapAt(middle);
    EXPECT_EQ(heard(), Log{"Outer"});
}

TEST_F(UiControls, CanvasesAndGroupsDecideWhoTakesATap) {
    load("Back { +Button }; Screen : ui/widgets.Layer { Front { +Button } }");
    auto& group = find<CanvasGroup>("Screen");
    const auto tapped = [&] {
        driver.tapAt(middle);
        return heard();
    };
    // An invisible group still takes taps, so a tap on Back by name throws because Front is in the
    // way. Without interactable the group blocks the tap and no button hears it; only without
    // blocksRaycasts does it fall through to Back.
    group.alpha = 0;
    EXPECT_EQ(tapped(), Log{"Front"});
    EXPECT_THROW(driver.tap("Back"), DriverError);
    group.interactable = false;
    EXPECT_EQ(tapped(), Log{});
    group.blocksRaycasts = false;
    EXPECT_EQ(tapped(), Log{"Back"});

    group.interactable = group.blocksRaycasts = true;
    find<GraphicRaycaster>("Screen").setEnabled(false);
    EXPECT_EQ(tapped(), Log{"Back"});
    find<GraphicRaycaster>("Screen").setEnabled(true);
    find<Canvas>("Screen").setEnabled(false);
    EXPECT_EQ(tapped(), Log{"Back"});
    EXPECT_THROW(driver.tap("Front"), DriverError);
    // A disabled canvas stops drawing and taking taps, but the components below it keep running.
    EXPECT_TRUE(find<Button>("Front").running());
}

// A tap on the tab that is already on reports B+ again, while setOn(true) from code on a toggle
// that is on stays silent. Code may also switch off the last one, which leaves the group with no
// active toggle.
TEST_F(UiControls, AGroupTellsTheOldToggleFirstAndRepeatsForTheActiveOne) {
    load("Tabs : ui/widgets.TabBar { A : ui/widgets.Tab { +Toggle { on = true } }; B : ui/widgets.Tab }");
    driver.tap("B");
    driver.tap("B");
    EXPECT_EQ(heard(), (Log{"A-", "B+", "B+"}));
    EXPECT_TRUE(driver.shown("B/On") && !driver.shown("A/On"));

    find("B").setActive(false);
    find<Toggle>("A").setOn(true);
    find<Toggle>("A").setOn(true);
    find<Toggle>("A").setOn(false);
    EXPECT_EQ(heard(), (Log{"B-", "A+", "A-"}));
    EXPECT_EQ(find<ToggleGroup>("Tabs").activeToggle(), nullptr);
}

TEST_F(UiControls, ADragScrollsCancelsTheClickCoastsAndSpringsBack) {
    loadList();
    // With the game clock stopped, coasting and springing back must run on real time. The drag
    // accounts for 150 of the movement, so passing 250 needs at least 100 of coasting.
    gameClock().timeScale = 0;
    const int top = bounds("Row0")[3];
    driver.drag(middle, middle + Vec2(0, 150));
    EXPECT_EQ(heard(), Log{});
    run(3);
    EXPECT_GT(bounds("Row0")[3], top + 250);

    driver.wheel(middle, 100);
    EXPECT_EQ(bounds("Row0")[3], top);
    driver.drag(middle, middle - Vec2(0, 150));
    EXPECT_LT(bounds("Row0")[3], top);
    run(2);
    EXPECT_EQ(bounds("Row0")[3], top);

    driver.tapAt({640, 110});  // Row4 lies here, outside the view.
    // Rows are 100 apart and the view's top is at 560, so Row17 starts near 560 - 1700 = -1140 and
    // a tap by name has to scroll it into view first.
    driver.tap("Row17");
    EXPECT_EQ(heard(), Log{"Row17"});
}

TEST_F(UiControls, APinnedListFollowsNewRowsUnlessThePlayerScrolledAway) {
    loadList("+ScrollRect { pinToBottom = true }");
    auto& list = find<ScrollRect>("List");
    instantiate(find("Row0"), &find("Content"));
    step();
    EXPECT_NEAR(list.normalizedPosition().y, 0, 1e-4);

    // Scrolling away from the bottom releases the pin, so the next new row must leave the rows in
    // view where they are.
    driver.wheel(middle, 3);
    const auto reading = bounds("Row15");
    instantiate(find("Row0"), &find("Content"));
    step();
    EXPECT_EQ(bounds("Row15"), reading);
}

TEST_F(UiControls, AnInputFieldEditsByCharacterAndTakesComposedText) {
    load("Name : ui/widgets.Input { +InputField { characterLimit = 4 } }");
    auto& field = find<InputField>("Name");
    field.onValueChanged.add([&](const std::string& text) { events.push_back(text); });
    field.onSubmit.add([&](const std::string&) { events.push_back("submit"); });
    field.setText("a\nb");
    driver.tap("Name");
    driver.press(Key::Left);
    // Text still being composed is displayed between a and b but is not part of the value, so
    // Backspace leaves the field alone and no change is reported. The committed text replaces it
    // and is cut to four characters, not bytes: a你好b.
    input().post(TextInput{"ni", true});
    driver.press(Key::Backspace);
    EXPECT_TRUE(driver.sees("anib") && input().textRequest.active);
    driver.type("你好吗");
    driver.press(Key::Backspace);
    driver.press(Key::Enter);
    EXPECT_EQ(heard(), (Log{"ab", "a你好b", "a你b", "submit"}));
    EXPECT_FALSE(input().textRequest.active);

    field.characterLimit = 0;
    driver.fill("Name", std::string(200, 'W'));
    EXPECT_EQ(field.text(), std::string(200, 'W'));
    EXPECT_TRUE(find<Rect>("Viewport").onScreen().contains(find<Rect>("Caret").onScreen()));
    find<Canvas>("Root").setEnabled(false);
    step();
    EXPECT_FALSE(field.focused());
}

TEST_F(UiControls, ADropdownOpensOverEverythingAndStaysOnTheScreen) {
    load(R"(Sort : ui/widgets.Dropdown { anchor = bottom; +Dropdown { options = [a, b, c, d, e, f, g, h, i, j] } }
        Cover { margin = 0 0 0 60; +Button })");
    auto& dropdown = find<Dropdown>("Sort");
    dropdown.onValueChanged.add([&](int value) { events.push_back(std::to_string(value)); });
    // Choosing the same option again reports nothing, and -5 is clamped to 0, so the two choices
    // and setValue leave just 9 and 0.
    driver.choose("Sort", 9);
    driver.choose("Sort", 9);
    EXPECT_EQ(driver.texts(), Log{"j"});
    dropdown.setValue(-5);
    EXPECT_EQ(heard(), (Log{"9", "0"}));

    driver.tap("Sort");
    EXPECT_GT(bounds("List")[1], bounds("Sort")[3]);
    // The tap outside the list goes to the dropdown's own Popup button, which closes it; Cover,
    // which lies beneath, hears nothing.
    driver.tapAt({20, 700});
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(heard(), Log{"Popup"});
}

}  // namespace
}  // namespace vexa
