// Finds what is wrong with a screen in ways that are easily overlooked in its picture.
#pragma once

#include <string>
#include <vector>

namespace vexa {

/// One line for each missing sprite, missing glyph, text cut short and control too small for a finger that is in view.
/// A text with `overflow = ellipsis` may be cut: that is how the screens show what players wrote.
std::vector<std::string> flawsInView();

}  // namespace vexa
