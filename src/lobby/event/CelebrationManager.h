// Asks the parameter service once, at start, whether the celebration event is on, and shows or hides the ways into it.
// A service that is silent or cannot be reached means off.
#pragma once

#include "engine/scene/Component.h"

namespace vexa {

class CelebrationManager : public Component {
public:
    /// The event is on.
    bool Key = false;

    void onStart() override;

private:
    Sequence askService();
};

}  // namespace vexa
