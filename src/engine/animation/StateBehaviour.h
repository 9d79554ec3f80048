// Code that a controller runs on entering a state, before the state's clip is chosen. Content places one with
// `+TypeName { fields }` inside a state. Give the class VEXA_FIELDS, and in its source file, inside the namespace:
//
//     VEXA_STATE_BEHAVIOUR(PickGreeting);
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Node.h"

namespace vexa {

class Animator;

/// One instance serves every animator that uses the controller.
class StateBehaviour {
public:
    using Factory = std::unique_ptr<StateBehaviour> (*)(const Node&);

    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& animator) = 0;

    static bool addType(std::string_view name, Factory factory);
    static std::unique_ptr<StateBehaviour> make(std::string_view name, const Node& fields);
};

}  // namespace vexa

#define VEXA_STATE_BEHAVIOUR(Type)                                                                               \
    [[maybe_unused]] static const bool registered##Type =                                                        \
        ::vexa::StateBehaviour::addType(#Type, [](const ::vexa::Node& node) -> std::unique_ptr<StateBehaviour> { \
            return std::make_unique<Type>(node.as<Type>());                                                      \
        })
