/*
 * Turns a controller's text into parameters, states and transitions that refer to each other by
 * index. fromNode first declares the parameters and names the states, so that a transition may
 * lead to a state written further down, and fills the states in afterwards. The transitions under
 * `Any` are added in between. An unknown field, parameter or target fails at the node where it is
 * read or used.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace vexa {

namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

struct TransitionFields {
    std::string to;
    std::vector<std::string> when;
    std::optional<float> exit;
    float fade = Transition{}.fade;
    VEXA_FIELDS(TransitionFields, to, when, exit, fade);
};

struct StateFields {
    std::vector<Asset<Clip>> clip;
    std::string chooser, speedParameter;
    float speed = 1;
    bool standing = false;
    VEXA_FIELDS(StateFields, clip, chooser, speedParameter, speed, standing);
};

bool isState(const Node& node) {
    return !node.assigned && node.key != "Any";
}

void readParameters(AnimatorController& controller, const Node& list) {
    const auto declare = [&](const Node& name, float initial) {
        controller.parameters.push_back({ParameterId(name.text), list.key == "triggers", initial});
    };
    if (list.key != "bools" && list.key != "ints" && list.key != "floats" && list.key != "triggers") {
        list.fail("unknown field");
    }
    // A lone word declares one parameter at 0. In a list, a word starts at 0 and a pair of a name
    // and a number starts at that number. Values are kept as floats whatever their kind.
    if (list.isScalar()) return declare(list, 0);
    for (const Node& entry : list.children) {
        if (entry.isScalar()) {
            declare(entry, 0);
        } else {
            if (entry.children.size() != 2) entry.fail("expected a name and perhaps an initial value");
            declare(entry.children[0], entry.children[1].as<float>());
        }
    }
}

int parameterOf(const AnimatorController& controller, const Node& place, std::string_view name) {
    const int index = controller.findParameter(name);
    if (index < 0) place.fail("unknown parameter '" + std::string(name) + "'");
    return index;
}

/// "Move", "!Move", "Speed = 1", "Speed < 1" or "Speed > 1".
Condition readCondition(const AnimatorController& controller, const Node& place, std::string_view text) {
    using Test = Condition::Test;
    if (text.starts_with('!')) return {parameterOf(controller, place, text.substr(1)), Test::Equal, 0};
    const std::size_t sign = text.find_first_of("=<>");
    if (sign == text.npos) return {parameterOf(controller, place, text), Test::NotEqual, 0};
    // In "Speed = 1" the sign is at 6, so the name is the first 5 characters and the number starts
    // at 8. One character on each side of the sign is skipped, which makes "Speed=1" too short.
    if (sign < 2 || sign + 2 >= text.size()) place.fail("expected a condition such as \"Speed = 1\"");
    Node number = place;
    number.kind = Node::Kind::Word;
    number.text = text.substr(sign + 2);
    const Test test = text[sign] == '=' ? Test::Equal : text[sign] == '<' ? Test::Less : Test::Greater;
    return {parameterOf(controller, place, text.substr(0, sign - 1)), test, number.as<float>()};
}

Transition readTransition(const AnimatorController& controller, const Node& node) {
    const auto fields = node.as<TransitionFields>();
    // The key names the target unless `to` does, so several transitions to one state can stand
    // under different keys.
    Transition transition{controller.findState(fields.to.empty() ? node.key : fields.to), {}, fields.exit, fields.fade};
    if (transition.target < 0) node.fail("leads to no state");
    for (const std::string& text : fields.when) transition.conditions.push_back(readCondition(controller, node, text));
    return transition;
}

void readState(const AnimatorController& controller, const Node& node, State& state) {
    StateFields fields;
    for (const Node& entry : node.children) {
        // Tested first, since a behaviour written as a block is not assigned either and would be
        // read as a transition.
        if (entry.key.starts_with('+')) {
            state.behaviours.push_back(StateBehaviour::make(std::string_view(entry.key).substr(1), entry));
        } else if (!entry.assigned) {
            state.transitions.push_back(readTransition(controller, entry));
        } else if (!readField(entry, fields)) {
            entry.fail("unknown field");
        }
    }
    if (fields.clip.empty()) node.fail("a state needs a clip");
    state.clips = fields.clip;
    state.speed = fields.speed;
    state.standing = fields.standing;
    // Without a name the index stays -1, for which the animator takes the first clip, or below, a
    // multiplier of 1.
    if (!fields.chooser.empty()) state.chooser = parameterOf(controller, node, fields.chooser);
    if (!fields.speedParameter.empty()) state.speedParameter = parameterOf(controller, node, fields.speedParameter);
}

/// The transitions under `Any` come first in every state but their own target.
void addCommonTransitions(AnimatorController& controller, const Node& any) {
    for (const Node& entry : any.children) {
        const Transition transition = readTransition(controller, entry);
        for (State& state : controller.states) {
            // A state that could enter itself this way would start its clip over each frame for as
            // long as the conditions hold.
            if (&state != &controller.states[transition.target]) state.transitions.push_back(transition);
        }
    }
}

}  // namespace

int AnimatorController::findParameter(ParameterId id) const {
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found == parameters.end() ? -1 : int(found - parameters.begin());
}

int AnimatorController::findState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? -1 : int(found - states.begin());
}

AnimatorController AnimatorController::fromNode(const Node& node) {
    AnimatorController controller;
    for (const Node& entry : node.children) {
        if (entry.assigned) readParameters(controller, entry);
        if (isState(entry)) controller.states.push_back({entry.key});
    }
    if (controller.states.empty()) node.fail("a controller needs a state");
    // Has to come before readState, which appends: an animator takes the first transition that
    // holds, so the common ones win over a state's own.
    if (const Node* any = node.find("Any")) addCommonTransitions(controller, *any);
    for (State& state : controller.states) readState(controller, node.at(state.name), state);
    return controller;
}

}  // namespace vexa
