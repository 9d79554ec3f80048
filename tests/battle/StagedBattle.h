// A fixture for the rules of a battle: real units on the real field, placed and started by the test.
#pragma once

#include <deque>

#include "battle/controller/GameController.h"
#include "battle/skills/BotSkill.h"
#include "battle/unit/AllReferencesManager.h"
#include "battle/unit/BotInfo.h"
#include "battle/unit/BotMovement.h"
#include "harness/FightHarness.h"
#include "setup/Level_Manager.h"
#include "support/EngineTest.h"

namespace vexa {

class StagedBattle : public EngineTest {
protected:
    struct Unit {
        Army kind;
        float x, z = 0;
        /// In place of the catalogue's rows, so that tuning the table breaks no test.
        std::vector<SkillInfo> skills = {};
    };

    void place(const std::vector<Unit>& units) {
        Fight fight;
        for (const Unit& unit : units) fight.units.push_back({{unit.kind}, {unit.x, unit.z}});
        harness.place(fight);
        for (std::size_t i = 0; i < units.size(); ++i) skill(i).skillInfos = &rows_.emplace_back(units[i].skills);
    }
    void stage(const std::vector<Unit>& units) {
        place(units);
        harness.begin();
    }

    BotInfo& info(int i) { return *harness.units().at(i); }
    BotMovement& unit(int i) { return *info(i).botMovement; }
    BotSkill& skill(int i) { return *info(i).botSkill; }
    AllReferencesManager& hub(int i) { return *info(i).referencesManager; }
    GameObject& object(int i) { return *info(i).unitObject; }
    void kill(int i) { unit(i).Die({}, 0); }
    /// Steps until the condition holds; false if it does not within that time.
    template <class Condition>
    bool within(float seconds, Condition condition) {
        for (float time = 0; time < seconds && !condition(); time += Engine::frameLength) step();
        return condition();
    }

private:
    std::deque<std::vector<SkillInfo>> rows_;

protected:
    FightHarness harness;
    GameController& gc = harness.controller();
};

}  // namespace vexa
