// The shared description of an animator: its parameters, its states with their clips, and the transitions between
// them (docs/content.md, "Models").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/ParameterId.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/core/Resources.h"

namespace vexa {

struct AnimatorController {
    struct Parameter {
        ParameterId id;
        bool isTrigger = false;
        float initial = 0;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };
        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };
    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // 0..1 of the clip; not taken earlier.
        float fade = 0.15f;             // Seconds.
    };
    struct State {
        std::string name;
        std::vector<Asset<Clip>> clips;
        int chooser = -1;  // The parameter whose value picks the clip.
        float speed = 1;
        int speedParameter = -1;
        bool standing = false;  // Its clips keep the feet on one spot.
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
        std::vector<Transition> transitions;  // The first that holds is taken.
    };

    std::vector<Parameter> parameters;
    std::vector<State> states;  // An animator starts in the first.

    /// These give -1 if there is none.
    int findParameter(ParameterId id) const;
    int findState(std::string_view name) const;

    static AnimatorController fromNode(const Node& node);
};

}  // namespace vexa
