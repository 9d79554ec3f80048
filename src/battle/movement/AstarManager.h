// Holds the path graphs of the five battlefields, so that starting a battle reads no file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

class AstarManager : public Component {
public:
    void onCreate() override;

    /// The serialized graphs, in the order of `LevelDesign` from Forest to Arena.
    std::vector<std::string> ADates;
};

}  // namespace vexa
