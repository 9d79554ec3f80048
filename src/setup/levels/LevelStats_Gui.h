// The parts of a grid with one cell for each level, which the hub fills. The main scene has none.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace vexa {

class LevelStats_Gui : public Component {
public:
    static constexpr int columns = 3;

    /// The template of a cell: an image with a child "Text". Its parent has the grid layout.
    Ref<GameObject> cell;
    /// The picture of a completed level.
    std::string completed;

    void onCreate() override;
};

}  // namespace vexa
