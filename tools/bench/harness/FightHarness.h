// Stages any number of battles, one after another, through the real set-up manager and battle controller. It loads
// its own scene into the current engine. A fight's report depends on the fight alone, not on those before it.
#pragma once

#include "engine/scene/Ref.h"
#include "harness/Fight.h"

namespace vexa {

class BotInfo;
class GameController;
class Level_Manager;

class FightHarness {
public:
    FightHarness();

    /// Fights to the end or until the time is up.
    FightReport run(const Fight& fight);

    // The same in steps, for whoever watches or meddles.

    /// Clears the field and places the units, as in the set-up.
    void place(const Fight& fight);
    void begin();
    /// One frame. False once the fight is over or its time is up.
    bool step();
    FightReport report() const;

    /// In the order of `Fight::units`.
    const std::vector<BotInfo*>& units() const { return units_; }
    Level_Manager& levels() const;
    GameController& controller() const;

private:
    void clearField();
    void showField(LevelDesign field);
    void countDamage();
    float gameSeconds() const;

    Ref<Level_Manager> levels_;
    Fight fight_;
    std::vector<BotInfo*> units_;
    std::vector<float> lastHealth_;
    FightReport tally_;
    int frames_ = 0;
};

}  // namespace vexa
