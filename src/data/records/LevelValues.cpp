/*
 * Unpacks the level table's text fields and turns a chapter and number into a level id. Both
 * setKey methods cut their text through split and parsePair, so a malformed pair throws an Error
 * instead of reading as zero. The id arithmetic in levelId is separate from the parsing and
 * answers 0 where it has no id to give.
 */
#include "data/records/LevelValues.h"

#include <fmt/core.h>

#include <limits>

#include "data/records/JsonReader.h"
#include "engine/core/Error.h"

namespace vexa {

namespace {

/// Keeps empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto cut = text.find(separator); cut != text.npos; cut = text.find(separator)) {
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    pieces.push_back(text);
    return pieces;
}

template <class Number>
std::pair<Number, Number> parsePair(std::string_view text) {
    // Pieces after the second are ignored: "1:2:3" reads as 1 and 2.
    const auto parts = split(text, ':');
    const auto first = parseNumber<Number>(parts[0]);
    const auto second = parts.size() > 1 ? parseNumber<Number>(parts[1]) : std::nullopt;
    if (!first || !second) throw Error(fmt::format("'{}' is not two numbers joined by ':'", text));
    return {*first, *second};
}

}  // namespace

void LevelsArmyValues::setKey(std::string_view key, std::string_view text) {
    if (key == "ArmyValue") {
        armyValue = parseEnum<Army>(text);
    } else {
        const auto [x, z] = parsePair<float>(text);
        position = {x, 0, z};
    }
}

void LevelValues::setKey(std::string_view key, std::string_view text) {
    if (key == "Design") {
        design = parseEnum<LevelDesign>(text);
        return;
    }
    rewards.clear();
    // An empty text or a trailing ';' leaves an empty piece, which has no second number and
    // therefore throws.
    for (std::string_view piece : split(text, ';')) {
        const auto [id, count] = parsePair<int>(piece);
        rewards.push_back({.Id = id, .Num = count});
    }
}

int LevelValues::number() const {
    // "2_5" gives 5. A name without '_' is parsed whole, and a last piece that is no number gives
    // 0.
    return parseNumber<int>(split(Name, '_').back()).value_or(0);
}

int levelId(int chapter, int number) {
    // Entry c - 1 counts the levels before chapter c, so number 5 of chapter 2 is 30 + 5 = 35.
    static constexpr int levelsBefore[] = {0, 30, 70, 105};
    if (chapter < 1 || chapter > int(std::size(levelsBefore))) return 0;
    // Tests by subtraction, because the sum itself could overflow an int.
    if (number > std::numeric_limits<int>::max() - levelsBefore[chapter - 1]) return 0;
    return levelsBefore[chapter - 1] + number;
}

}  // namespace vexa
