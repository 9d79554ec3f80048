// The fixture of the interface tests: one canvas whose children each test writes, and a log of what they report.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "support/Driver.h"
#include "support/EngineTest.h"

namespace vexa {

class UiTest : public EngineTest {
protected:
    using Log = std::vector<std::string>;

    static void loadCanvas(const std::string& children) { loadScene("Root : ui/widgets.Layer {" + children + "\n}"); }
    /// Left, bottom, right and top, in whole pixels.
    static std::vector<int> bounds(std::string_view path) {
        const Area area = find<Rect>(path).onScreen();
        const Vec4 edges = glm::round(Vec4(area.min, area.max));
        return {int(edges.x), int(edges.y), int(edges.z), int(edges.w)};
    }
    Log heard() { return std::exchange(events, {}); }

    Driver driver;
    Log events;
};

}  // namespace vexa
