// Throws a burst of paper from its object each time that becomes active. Its first child is the template of a piece.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class Confetti : public Component {
public:
    int count = 60;
    float delay = 0;
    std::vector<Color> colors;

    void onEnable() override;

private:
    void throwPiece(Color color);
};

}  // namespace vexa
