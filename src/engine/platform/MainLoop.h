// Runs the engine in real time: frames of a fixed length, as many as the wall clock calls for, and a picture after
// them.
#pragma once

#include "engine/core/Event.h"

namespace vexa {

class Window;

/// Decides how many frames are due. A machine that cannot keep up plays slower instead of freezing to catch up.
class FramePacer {
public:
    static constexpr int maxCatchUp = 4;

    int framesDue(double secondsPassed);
    double secondsToNextFrame() const;

private:
    double owed_ = 0;  // In frames.
};

/// Has the main loop run this many frames for each one that the wall clock calls for. Unlike the time scale, it also
/// hurries what counts frames.
void setPace(int framesPerFrame);

/// Returns once the engine quits, the window is closed, or SIGINT or SIGTERM arrives. Without a window nothing is
/// drawn. `afterPicture` runs once each time round.
void runMainLoop(Window* window, const Action& afterPicture = {});

}  // namespace vexa
