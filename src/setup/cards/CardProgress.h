// How far a card is on the way to its next level, from the save store.
#pragma once

namespace vexa {

class ArmyInspector;
class Image;
class Text;

/// Fills a bar with the card's copies out of those that its next level needs. True when it has enough.
bool showCopies(const ArmyInspector& card, Image& bar, Text& caption);

}  // namespace vexa
