// Terrain and still scenery around the world's origin. It is only for looking at, and its design is not even read
// until it is drawn or warmed up, so it costs nothing at start-up or without a window.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

struct BakedLandscape;

class Landscape : public Component {
public:
    std::string design;  // The path of a LandscapeDesign.

    void onEnable() override;
    void onDisable() override;

    /// Bakes on the first call, with the Scenery below this object as it stands then.
    const std::shared_ptr<const BakedLandscape>& baked();
    bool isBaked() const;
    /// `baked` in two halves: this reads the design and the Scenery, and the job bakes on any thread.
    Action bakingJob();

private:
    using Baking = std::shared_future<std::shared_ptr<const BakedLandscape>>;

    const Baking& baking();

    Baking baking_;  // Deferred: the first thread to wait for it does the work.
};

/// A model placed by hand and baked into the landscape above it. Its object's height counts from the ground.
class Scenery : public Component {
public:
    std::string model;
    Color tint;           // Of its `team` parts.
    float clearance = 0;  // The width of the circle that scattered props keep out of.
    bool shadow = true;
};

}  // namespace vexa
