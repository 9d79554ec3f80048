// Bakes the portraits "256assets/<unit id>.png". Given a file and some kinds, it paints a study of them instead.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "Easel.h"
#include "data/records/Army.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/core/Program.h"

namespace vexa {
namespace {

constexpr std::string_view usage =
    "vexa-bake-portraits [STUDY.png KIND...]\n"
    "A study has a row for each kind: its level bands, its far detail, and moments of its gait, attack and end.";

GameObject& figureOf(std::string_view kind, int band = 0) {
    return makeFigure(fmt::format("ArmyPerfab/{}", kind), nullptr, band);
}

void bakePortraits() {
    constexpr int pixels = 256;
    const std::string folder = resources::bakedFolder() + "/256assets";
    std::filesystem::create_directories(folder);
    // The enumerator's name picks the figure, while its number names the file.
    for (const auto& [name, kind] : enumerators(Army{})) {
        if (kind == Army::None) continue;
        const GameObject& figure = figureOf(name);
        // Animals and machines are known by their flanks, people by their faces.
        const Rig& rig = figure.at<ModelRenderer>("Body").model->rig();
        // The head is looked for first, so the skull matters only to a rig without a head; a rig
        // with neither gets 220.
        const float yaw = rig.find("Head") >= 0 ? 200 : rig.find("Skull") >= 0 ? 232 : 220;
        const Easel easel(figure, fromEuler(11, yaw, 0));
        easel.paint(easel.tightFrame(), pixels).savePng(fmt::format("{}/{}.png", folder, int(kind)));
    }
}

/// Puts each animator into the first of these states that it has.
void strikePose(GameObject& figure, std::initializer_list<std::string_view> states, float time) {
    for (Animator* animator : figure.getAllInChildren<Animator>()) {
        // The search follows the order of the list, not that of the controller, so with "Roll"
        // before "Run" an animator that has both rolls.
        const auto found =
            std::ranges::find_if(states, [&](auto name) { return animator->controller->findState(name) >= 0; });
        // An animator with none of the states is left alone and keeps the pose it already had.
        if (found != states.end()) animator->play(*found, time);
    }
}

// Returns one row of equally sized cells: one for each band, one of the far detail, then eight
// moments of movement. The count is the same for every kind, which paintStudy relies on when it
// stacks the rows.
std::vector<Bitmap> studyOf(std::string_view kind, int pixels) {
    const Quat front = fromEuler(15, 210, 0), side = fromEuler(15, 250, 0), above = fromEuler(50, 250, 0);
    // Measured once, from the side and at band 0, then used for every cell, so sizes can be
    // compared across the row. The extra 30% leaves room for poses that reach further than the
    // resting one.
    Easel::Frame frame = Easel(figureOf(kind), side).tightFrame();
    frame.size *= 1.3f;
    std::vector<Bitmap> row;
    for (int band = 0; band < Model::bandCount; ++band)
        row.push_back(Easel(figureOf(kind, band), front).paint(frame, pixels));
    // From here on one figure serves all the cells. The red team colour is set on it alone, so the
    // bands above keep the colours they were made with.
    GameObject& figure = figureOf(kind);
    for (ModelRenderer* renderer : figure.getAllInChildren<ModelRenderer>()) renderer->teamColor = Color::hex(0xe5392f);
    row.push_back(Easel(figure, above, Detail::Far).paint(frame, pixels));
    const auto add = [&](std::initializer_list<std::string_view> states, std::initializer_list<float> times) {
        for (const float time : times) {
            strikePose(figure, states, time);
            // A new easel is needed for each moment, since it copies the pose when it is built.
            row.push_back(Easel(figure, side).paint(frame, pixels));
        }
    };
    add({"Roll", "Run"}, {0, 0.25f, 0.6f});
    add({"Attack"}, {0.16f, 0.36f, 0.55f, 0.72f});
    add({"Die", "Whirl", "Strafe", "Walk"}, {0.6f});
    return row;
}

void paintStudy(const std::string& file, const std::vector<std::string>& kinds) {
    constexpr int pixels = 165;
    // Starts with no size and no pixels. Each kind adds 165 to the height and appends its pixels
    // below the earlier rows.
    Bitmap sheet;
    for (const std::string& kind : kinds) {
        const std::vector<Bitmap> row = studyOf(kind, pixels);
        sheet.width = int(row.size()) * pixels;
        sheet.height += pixels;
        for (int y = 0; y < pixels; ++y) {
            for (const Bitmap& cell : row) {
                const auto line = cell.rgba.begin() + y * pixels * 4;
                sheet.rgba.insert(sheet.rgba.end(), line, line + pixels * 4);
            }
        }
    }
    sheet.savePng(file);
}

}  // namespace
}  // namespace vexa

int main(int count, char** arguments) {
    // A single argument is either a study without kinds or a request such as --help, so it gets
    // the usage text. Past this check a study has at least one kind.
    if (count == 2) return vexa::printUsage(vexa::usage, arguments[1]);
    return vexa::runProgram("vexa-bake-portraits", [&] {
        // Nothing below names the engine, but it must stay in scope until the painting is done.
        const vexa::Engine engine;
        if (count == 1) {
            vexa::bakePortraits();
        } else {
            vexa::paintStudy(arguments[1], {arguments + 2, arguments + count});
        }
        return 0;
    });
}
