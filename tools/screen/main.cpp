// vexa-screen: draws screen templates to a PNG without the game, so that a layout can be judged in a second.
// The game's own components are left out; options stand in for what they would do.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/Program.h"
#include "engine/core/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/Driver.h"

namespace vexa {
namespace {

struct Options {
    std::vector<std::string> templates, show, hide, clone, set, tap;
    std::string file = "screen.png";
    std::pair<int, int> size{1280, 720};
};

// Escapes what would end or break the quoted text: a line break becomes a backslash and an n, and
// a quote or backslash gets a backslash before it.
std::string inQuotes(std::string_view text) {
    std::string result = "\"";
    for (const char c : text)
        result += c == '\n' ? "\\n" : c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return result + '"';
}

/// The node in the content notation, without the components that this program does not know.
std::string written(const Node& node) {
    // Words stay bare and texts are quoted, so each is read back as the kind it was.
    if (node.kind == Node::Kind::Word) return node.text;
    if (node.kind == Node::Kind::Text) return inQuotes(node.text);
    if (node.kind == Node::Kind::Reference) return "@" + inQuotes(node.text);
    const bool list = node.kind == Node::Kind::List;
    std::string text;
    for (const Node& child : node.children) {
        // A key with a plus names a component. An unknown one is dropped together with everything
        // inside it.
        if (child.key.starts_with('+') && !ComponentType::find(std::string_view(child.key).substr(1))) continue;
        // List items have no key. In a block, the sign between key and value is kept as it was:
        // "color" = red for an assignment, "Row" {...} for a nested block.
        text += (list ? "" : inQuotes(child.key) + (child.assigned ? " = " : " ")) + written(child) + "\n";
    }
    return list ? "[" + text + "]" : "{" + text + "}";
}

// Joins the templates into one scene text and loads that. They follow the plain backdrop in the
// order given, which is why the command line asks for them from back to front.
void loadTemplates(const std::vector<std::string>& paths) {
    std::string objects;
    for (const std::string& path : paths) {
        const Node& block = resources::document(path);
        objects += inQuotes(block.key) + written(block) + "\n";
    }
    resources::define("Preview.vx",
                      fmt::format("Preview {{ Preview {{ +Canvas; +GraphicRaycaster\n"
                                  "Behind {{ +Image {{ sprite = ui/white; color = #5f8a54 }} }}\n{} }} }}",
                                  objects));
    world().loadSceneNow("Preview");
}

// Walks up to the root, so that no parent left inactive or with its canvas disabled keeps the
// object hidden. Siblings are not touched.
void reveal(GameObject& object) {
    for (GameObject* above = &object; above; above = above->parent()) {
        above->setActive(true);
        if (auto* canvas = above->get<Canvas>()) canvas->setEnabled(true);
        if (auto* raycaster = above->get<GraphicRaycaster>()) raycaster->setEnabled(true);
    }
}

// Splits at the first equals sign, so the value may contain more of them: "Title=a=b" sets Title
// to "a=b".
std::pair<GameObject&, std::string> assignment(const std::string& option) {
    const std::size_t equals = option.find('=');
    if (equals == option.npos) throw Error("expected PATH=VALUE, not " + option);
    return {Driver::Target(option.substr(0, equals)).require(), option.substr(equals + 1)};
}

// The order decides the result. Hiding comes after showing, so it wins when both touch an object,
// and values are set before cloning, so the copies carry them.
void stage(const Options& options) {
    for (GameObject* screen : world().roots().front()->children()) reveal(*screen);
    for (const std::string& path : options.show) reveal(Driver::Target(path).require());
    for (const std::string& path : options.hide) Driver::Target(path).require().setActive(false);
    for (const std::string& option : options.set) {
        const auto [object, value] = assignment(option);
        auto* text = object.get<Text>();
        // An object with a text gets the value as its words; one without must have an image, and
        // the value then names its sprite.
        text ? void(text->text = value) : object.require<Image>().setSprite(value);
    }
    for (const std::string& option : options.clone) {
        const auto [row, count] = assignment(option);
        // The copies are added to the original, which stays: "Row=3" puts three more rows under
        // the same parent.
        for (int i = 0; i < std::stoi(count); ++i) instantiate(row, row.parent()).setActive(true);
    }
}

void run(const Options& options) {
    // Declared before the driver, so it is also destroyed after it.
    Engine previewEngine({.screenSize = Vec2(options.size.first, options.size.second)});
    Driver driver;
    loadTemplates(options.templates);
    stage(options);
    // Two steps pass between staging and the first tap, so the taps meet a screen that has already
    // run.
    driver.step(2);
    for (const std::string& path : options.tap) driver.tap(path);
    driver.screenshot(options.file);
    // Runs after the taps, on the same state of the screen that was pictured. Cut texts are only
    // listed and do not change the exit code.
    for (const Text* text : world().roots().front()->getAllInChildren<Text>()) {
        if (UiSystem::isShown(text->object()) && text->truncated())
            fmt::print("cut short: {}\n", text->object().path());
    }
}

}  // namespace
}  // namespace vexa

int main(int argc, char** argv) {
    vexa::Options options;
    CLI::App app("Draws screen templates to a PNG, without the game's components.");
    app.add_option("templates", options.templates, "From back to front, such as ui/gallery.Gallery")->required();
    app.add_option("-o,--output", options.file, "The PNG to write");
    // The delimiter splits 1280x720 into the pair's two numbers.
    app.add_option("--size", options.size, "WxH in pixels")->delimiter('x');
    app.add_option("--show", options.show, "Paths of objects to activate");
    app.add_option("--hide", options.hide, "Paths of objects to deactivate");
    app.add_option("--set", options.set, "PATH=VALUE: a text, or the sprite of an image");
    app.add_option("--clone", options.clone, "PATH=COUNT: copies of a row template");
    app.add_option("--tap", options.tap, "Paths of objects to tap");
    CLI11_PARSE(app, argc, argv);
    return vexa::runProgram("vexa-screen", [&] {
        vexa::run(options);
        return 0;
    });
}
