/*
 * Checks where rectangles, lines of text and pixels end up, using numbers that can be worked out
 * by hand on a 1280 by 720 screen with y pointing up. The three aliases give one fixture three
 * suite names, since TEST_F takes its suite name from the fixture. Layout tests load a canvas,
 * change it and compare bounds in whole pixels; text tests look at line breaks and fitting;
 * drawing tests read a captured picture or ask what is visible.
 */
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Window.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

namespace vexa {
namespace {

using ::testing::ElementsAre;
using UiLayout = UiTest;
using UiText = UiTest;
using UiDrawing = UiTest;

TEST_F(UiLayout, AnchorsFollowTheWindowEvenOnAHiddenCanvas) {
    loadCanvas(R"(+Canvas { enabled = false }
        Corner { anchor = top-right; at = -20 -10; size = 200 60 }
        Bar { anchor = fill-bottom; size = 0 50; margin = 10 0 30 0; active = false })");
    EXPECT_THAT(bounds("Corner"), ElementsAre(1060, 650, 1260, 710));
    EXPECT_THAT(bounds("Bar"), ElementsAre(10, 0, 1250, 50));

    // The canvas scales by the smaller ratio to 1280 by 720. Here that is min(2, 1.5) = 1.5, so
    // Corner is 300 wide and ends at 2560 - 30 = 2530; at 640 by 480 it is min(0.5, 0.67) = 0.5,
    // which halves the margins and the height of Bar.
    testEngine.screenSize = {2560, 1080};
    step();
    EXPECT_THAT(bounds("Corner"), ElementsAre(2230, 975, 2530, 1065));
    testEngine.screenSize = {640, 480};
    step();
    EXPECT_THAT(bounds("Bar"), ElementsAre(5, 0, 625, 25));
}

TEST_F(UiLayout, MovesAndReparentingAreKept) {
    loadCanvas(R"(Box { anchor = top-left; size = 400 200; Strip { anchor = fill-top; size = 0 40 } }
        Guide {})");
    tweenMove(find("Box"), {100, 700, 0}, 0.1f);
    run(0.2f);
    EXPECT_THAT(bounds("Strip"), ElementsAre(100, 660, 500, 700));
    for (const char* parent : {"Guide", "Box"}) {
        find("Strip").setParent(&find(parent));
        step();
        EXPECT_THAT(bounds("Strip"), ElementsAre(100, 660, 500, 700)) << parent;
    }
    // moveTo counts from the anchor, unlike tweenMove, which took a place on the screen: zero puts
    // Box back in the top left corner, and Strip, again its child, goes along.
    find<Rect>("Box").moveTo({0, 0});
    EXPECT_THAT(bounds("Strip"), ElementsAre(0, 680, 400, 720));
}

TEST_F(UiLayout, RowsShareSpareRoomAmongActiveChildrenInSiblingOrder) {
    loadCanvas(R"(Row { anchor = bottom-left; size = 500 100; +RowLayout { spacing = 10; padding = 20 }
        A { size = 100 40 }; Hidden { size = 100 40; active = false }; B { grow = 1 }
        Badge { floating = true; anchor = top-right; size = 10 10 } })");
    EXPECT_THAT(bounds("A"), ElementsAre(20, 30, 120, 70));
    // B gets what is left of 500 after the padding of 20 on both sides, A and one gap: from 130 to
    // 480. Hidden takes neither room nor a gap, and the floating Badge is placed by its own
    // anchor. The copy later takes another 100 + 10 from B.
    EXPECT_THAT(bounds("B"), ElementsAre(130, 20, 480, 80));
    EXPECT_THAT(bounds("Badge"), ElementsAre(490, 90, 500, 100));

    GameObject& copy = instantiate(find("Hidden"), &find("Row"));
    // The copy needs a name of its own so that the lookups below can tell it from Hidden.
    copy.name = "Copy";
    copy.setActive(true);
    copy.setSiblingIndex(0);
    Rect::of(copy).rebuild();
    EXPECT_THAT(bounds("Copy"), ElementsAre(20, 30, 120, 70));
    EXPECT_THAT(bounds("B"), ElementsAre(240, 20, 480, 80));
}

TEST_F(UiLayout, FittedSizesComeFromNestedTextsAndGrids) {
    loadCanvas(R"(Column { anchor = top-left; size = 200 0; fit = height; +ColumnLayout { spacing = 5 }
        Words { fit = height; +Text { text = "一二三四五六七八九十"; fontSize = 20; lineSpacing = 1.5 } }
        Grid { fit = height; +GridLayout { cell = 90 50; spacing = 20 }; A {}; B {}; C {} } })");
    // Ten characters of 20 fill the width of 200 exactly, giving one line of 20 * 1.5 = 30. Two
    // cells of 90 and a gap of 20 fill it too, so C starts a second row and the grid is 50 + 20 +
    // 50 = 120 high. One more character adds a second line.
    EXPECT_EQ(find<Rect>("Column").height(), 30 + 5 + 120);
    EXPECT_THAT(bounds("C"), ElementsAre(0, 565, 90, 615));

    find<Text>("Words").text += "多";
    EXPECT_EQ(find<Text>("Words").preferredHeight(), 60);
    EXPECT_EQ(find<Rect>("Column").height(), 60 + 5 + 120);
}

TEST_F(UiText, LinesBreakByChineseAndLatinRules) {
    // A bar marks the end of each line. A comma may not begin a line and an opening bracket may
    // not end one, so each takes a neighbour along; a Latin word moves whole unless it is longer
    // than a line. Broken bytes become one mark per broken sequence, and empty text still has one
    // line.
    const std::pair<const char*, const char*> cases[] = {{"一二三四五六", "一二三四|五六|"},
                                                         {"一二三四，五", "一二三|四，五|"},
                                                         {"一二三（四）", "一二三|（四）|"},
                                                         {"一二三word", "一二三|word|"},
                                                         {"一\n\n二", "一||二|"},
                                                         {"WWWWWW", "WWWW|WW|"},
                                                         {"\xff一\xe4\xb8", "?一?|"},
                                                         {"", "|"}};
    for (const auto& [text, expected] : cases) {
        TextLayout layout;
        layout.read(text, false, false);
        layout.breakLines(4);
        std::u32string lines;
        for (const TextLine& line : layout.lines) {
            for (int i = line.begin; i < line.end; ++i) lines += layout.characters[std::size_t(i)].code;
            lines += U'|';
        }
        EXPECT_EQ(encodeUtf8(lines), expected);
    }
}

TEST_F(UiText, MarkupIsReadOnlyWhereAskedAndLongTextsShrinkBeforeTheyAreCut) {
    loadCanvas(R"(Label { size = 100 22; +Text { text = "<color = #ff0000 >红</color><b>"; fontSize = 20 } })");
    Text& label = find<Text>("Label");
    EXPECT_EQ(label.plainText(), label.text);
    label.markup = true;
    // The colour tag is read in spite of its spaces, while the unclosed <b> stays as ordinary
    // text.
    EXPECT_EQ(label.plainText(), "红<b>");

    label.text = "一二三四五六七";
    // Seven characters of 20 need 140 of the 100 available and still fit by shrinking to about 14.
    // Ten would have to shrink to 10, and are cut instead.
    EXPECT_FALSE(label.truncated());
    label.text += "八九十";
    EXPECT_TRUE(label.truncated());
}

TEST_F(UiDrawing, OrderClipFillAndAlphaReachThePixels) {
    loadCanvas(R"(
        Front { +Canvas { order = 1 }; anchor = bottom-left; size = 50 50; +Image { sprite = ui/white; color = #0000ff } }
        Clip { anchor = bottom-left; size = 100 100; clip = true; Big { size = 400 400; +Image { sprite = ui/white; color = #ff0000 } } }
        Pie { size = 200 200; +CanvasGroup { alpha = 0.5 }; +Image { sprite = ui/white; fill = clockwise; fillAmount = 0.25 } })");
    const Bitmap picture = Window({.offscreen = true}).capture();
    const auto pixel = [&](int x, int y) {
        // The picture's rows run from the top down, hence 719 - y; each pixel has four bytes, of
        // which the first three are returned.
        const auto at = picture.rgba.begin() + ((719 - y) * 1280 + x) * 4;
        return std::vector<int>(at, at + 3);
    };
    EXPECT_THAT(pixel(49, 49), ElementsAre(0, 0, 255));
    EXPECT_THAT(pixel(99, 99), ElementsAre(255, 0, 0));
    EXPECT_THAT(pixel(100, 99), ElementsAre(0, 0, 0));
    // A clockwise quarter covers the upper right of the centre at (640, 360). White at half alpha
    // over black gives about 128 there, and the points to the lower right and upper left stay
    // black.
    EXPECT_NEAR(pixel(690, 400)[0], 128, 1);
    EXPECT_EQ(pixel(690, 320)[0] + pixel(590, 400)[0], 0);
}

TEST_F(UiDrawing, OnlyAnOpaqueFullScreenHidesWhatIsBehind) {
    loadCanvas(R"(Lobby : ui/widgets.Label { $text = "大厅" }; Ask : ui/gallery.Question
        Shop : ui/gallery.Gallery { +Canvas { enabled = false } })");
    EXPECT_FALSE(ui().coversScreen());
    EXPECT_TRUE(driver.sees("大厅"));
    find<Canvas>("Shop").setEnabled(true);
    EXPECT_TRUE(ui().coversScreen());
    EXPECT_FALSE(driver.sees("大厅"));
}

TEST_F(UiDrawing, AMissingOrBrokenSpriteDrawsNothingAndIsLoggedOnce) {
    resources::define("broken.png", std::string(40, 'x'));
    const log::Listener listener([&](log::Level, std::string_view line) { events.emplace_back(line); });
    // Each pass makes a new Sprite, so logging once per path needs a memory that outlives the
    // sprite. Four attempts on two paths leave two lines.
    for (const char* path : {"no/such", "no/such", "broken", "broken"}) {
        EXPECT_TRUE(Sprite(path).rasterise(1).rgba.empty());
    }
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Sprite("no/such").name(), "such");
}

}  // namespace
}  // namespace vexa
