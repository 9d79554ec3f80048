// Draws a number as a row of digit pictures. The object's first child is the template of a digit.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vexa {

class DIYnumber : public Component {
public:
    /// Use the grey digits.
    bool Gary = false;
    std::string num;

    void SetNumber();
};

}  // namespace vexa
