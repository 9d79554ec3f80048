// A fixture for weapons: real units in a running battle, but standing still, and a weapon that the test describes.
#pragma once

#include <fmt/core.h>

#include "battle/StagedBattle.h"
#include "battle/projectiles/Projectile.h"
#include "battle/weapons/WeaponRanged.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"

namespace vexa {

class ShootingRange : public StagedBattle {
protected:
    static constexpr float fullHealth = 1000, damage = 10;
    /// Clear of the scenery. Blue units stand at x < 0 and face +x.
    void lineUp(std::vector<Unit> units) {
        // One more on each side, far away, so that no death ends the battle.
        units.push_back({Army::Man, -50, 30});
        units.push_back({Army::Man, 50, 30});
        stage(units);
        for (int i = 0; i < int(units.size()); ++i) {
            unit(i).setEnabled(false);
            unit(i).InitHeath(fullHealth);
            for (Animator* animator : object(i).getAllInChildren<Animator>()) animator->setEnabled(false);
        }
        for (const char* scenery : {"Obstacles", "tree"}) clearLayer(layerIndex(scenery));
    }
    int hitsOn(int i) { return int(std::lround((fullHealth - unit(i).m_health) / damage)); }

    /// Makes an object from its entries, in the content notation.
    static GameObject& make(std::string_view entries, GameObject* parent = nullptr) {
        static int count = 0;
        const std::string name = fmt::format("TestObject{}", ++count);
        resources::define(name + ".vx", fmt::format("{} {{ {}\n}}", name, entries));
        return instantiate(world().loadTemplate(name), parent);
    }
    /// On unit 0.
    WeaponRanged& launcher(std::string_view fields, int level = 1) {
        const auto entries = fmt::format(R"(
            +WeaponRanged {{ projectileStartTransform_Level1 = @A; {} }}
            A {{ position = 0 1.2 1 }}; B {{ position = 0 1.2 1 }}; C {{ position = 0 1.2 1 }})",
                                         fields);
        auto& weapon = make(entries, &object(0)).require<WeaponRanged>();
        weapon.InitStats(damage, 0.04f, level, 2);
        weapon.InitBot(object(0), unit(0).isPlayer);
        return weapon;
    }
    /// The projectiles in use, in the order of their pools.
    std::vector<Projectile*> shots() {
        auto all = gc.object().root().getAllInChildren<Projectile>();
        std::erase_if(all, [](const Projectile* shot) { return !shot->running(); });
        return all;
    }

private:
    static void clearLayer(int layer) {
        for (GameObject* root : world().roots()) {
            for (Collider* collider : root->getAllInChildren<Collider>()) {
                if (collider->object().layer() == layer) collider->setEnabled(false);
            }
        }
    }
};

}  // namespace vexa
