// Holds the path graphs of the five battlefields, so that starting a battle reads no file.
#pragma once

#include <string>
#include <vector>

#include "data/records/LevelDesign.h"
#include "engine/scene/Component.h"

namespace vexa {

class AstarManager : public Component {
public:
    void onCreate() override;
    /// Makes that battlefield's graph the one that units walk on.
    void loadGraph(LevelDesign battlefield) const;

    /// The serialized graphs, in the order of `LevelDesign` from Forest to Arena.
    std::vector<std::string> ADates;
};

}  // namespace vexa
