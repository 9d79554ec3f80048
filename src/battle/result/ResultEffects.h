// The headline of the result screen, with its motion. Content gives it one object for each effect.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

enum class ResultEffect {
    None,
    LevelWon,
    LevelLost,
    SandboxDrawn,
    SandboxWon,
    SandboxLost,
    MatchWon,
    MatchLost,
    MatchDrawn
};

class ResultEffects : public Component {
public:
    /// In the order of `ResultEffect`, from `LevelWon` on.
    std::vector<Ref<GameObject>> effects;

    void play(ResultEffect effect);
    ResultEffect levelWin() const { return levelWin_; }

private:
    ResultEffect levelWin_ = ResultEffect::None;
};

}  // namespace vexa
