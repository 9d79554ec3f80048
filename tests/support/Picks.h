// Seeded choices for the tests that try to break the game.
#pragma once

#include <iterator>
#include <string>

#include "engine/core/Random.h"

namespace vexa {

/// One element of a list that is not empty.
template <class List>
const auto& pick(Random& random, const List& list) {
    return list[random.range(0, int(std::size(list)))];
}

/// Well-formed UTF-8: a plain word, blanks, markup, format specifiers, rare characters, or any of these very long.
inline std::string awkwardText(Random& random) {
    static const std::string texts[] = {"将军",
                                        "ann",
                                        "20",
                                        "12",
                                        "VEXA2026",
                                        "对手",
                                        "",
                                        " \u3000",
                                        "一\n二\n\n三\t",
                                        "<color=#ff0000>红</color>",
                                        "</color><color= >",
                                        "<color=#",
                                        "{} {0} %s %n",
                                        "a,b:c*d;e|\"'\\",
                                        "-2147483649",
                                        "😀\u202Ee\u0301\uFFFF\x7F"};
    const std::string& text = pick(random, texts);
    const float luck = random.value();
    const int repeats = luck < 0.03f ? 1000 : luck < 0.2f ? random.range(2, 40) : 1;
    std::string result;
    for (int i = 0; i < repeats; ++i) result += text;
    return result;
}

}  // namespace vexa
