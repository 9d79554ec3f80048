// What every unit's content must get right, tried on the real field.
#include <fmt/core.h>

#include <set>

#include "battle/StagedBattle.h"
#include "battle/animation/AnimationHash.h"
#include "battle/projectiles/Projectile.h"
#include "battle/unit/BotAttack.h"
#include "battle/unit/BotInfoSetUp.h"
#include "engine/animation/Animator.h"
#include "engine/model/ModelRenderer.h"
#include "setup/cards/ArmyShow.h"

namespace vexa {
namespace {

// Built from the enumerators themselves, so a kind added to Army enters the loops of the tests
// below without an edit here.
std::vector<Army> allKinds() {
    std::vector<Army> kinds;
    for (const auto& [name, kind] : enumerators(Army{})) {
        if (kind != Army::None) kinds.push_back(kind);
    }
    return kinds;
}

// Measures the mesh a renderer would use at the given detail and band, whatever band it has now,
// so one placed unit can be compared across bands. Renderers that are not running add nothing; a
// sum of 0 therefore means that nothing of the unit is drawn, which the test of the dead relies
// on.
int trianglesShown(const GameObject& unit, Detail detail, int band) {
    int sum = 0;
    for (const ModelRenderer* renderer : unit.getAllInChildren<ModelRenderer>()) {
        if (renderer->running()) sum += renderer->model->mesh(detail, band).triangleCount();
    }
    return sum;
}

using UnitTemplates = StagedBattle;

TEST_F(UnitTemplates, EachBandAddsSomethingAndFarDetailIsLighter) {
    for (const Army kind : allKinds()) {
        SCOPED_TRACE(enumName(kind));
        place({{kind, -10}});
        const auto triangles = [&](Detail detail, int band) { return trianglesShown(object(0), detail, band); };
        // The comparisons are strict: a band whose mesh merely equals the one below it fails.
        EXPECT_LT(triangles(Detail::Near, 0), triangles(Detail::Near, 1));
        EXPECT_LT(triangles(Detail::Near, 1), triangles(Detail::Near, 2));
        EXPECT_LT(triangles(Detail::Far, 0), triangles(Detail::Near, 0));
    }
}

TEST_F(UnitTemplates, EachKindHitsSmallAndLargeTargetsFromItsOwnReach) {
    for (const Army kind : allKinds()) {
        for (const Army target : {Army::Man, Army::Trebuchet}) {
            SCOPED_TRACE(std::string(enumName(kind)) + " against " + std::string(enumName(target)));
            const bool rooted = kind == Army::Trebuchet || kind == Army::MageTower;
            // The gap is 30 for the two rooted kinds and 50 for the others. The 22 seconds below
            // must cover the approach as well as the first hit.
            stage({{kind, rooted ? -15.0f : -25.0f}, {target, rooted ? 15.0f : 25.0f}});
            // A disabled target does not fight back. It is enabled again at the end of the pass
            // because units are pooled and a later stage can hand out the same one.
            unit(1).setEnabled(false);
            const float health = unit(1).m_health;
            EXPECT_TRUE(within(22, [&] { return unit(1).m_health < health; }));
            unit(1).setEnabled(true);
        }
    }
}

TEST_F(UnitTemplates, TheDeadVanishAndComeBackWhole) {
    for (const Army kind : allKinds()) {
        SCOPED_TRACE(enumName(kind));
        // The man at x -50 stands on the same side as the tested kind, so that side still has a
        // unit after kill(0).
        const std::vector<Unit> units{{kind, -40}, {Army::Man, -50, 30}, {Army::Man, 50}};
        stage(units);
        const GameObject& fallen = object(0);
        const int whole = trianglesShown(fallen, Detail::Near, 0);
        kill(0);
        EXPECT_TRUE(within(6, [&] { return trianglesShown(fallen, Detail::Near, 0) == 0; }));
        stage(units);
        EXPECT_EQ(trianglesShown(object(0), Detail::Near, 0), whole);
    }
}

TEST_F(UnitTemplates, EveryPoolServesSomeKindAndUpgradedCardsFireFinerShots) {
    const auto pooled = gc.object().root().getAllInChildren<Projectile>();
    std::set<std::string> idlePools, fired;
    // Every pool starts out as idle and is struck off when one of its shots is first seen running.
    // A tag still here at the end belongs to a pool that no kind used.
    for (const Projectile* shot : pooled) idlePools.insert(shot->object().parent()->tag);
    for (const Army kind : allKinds()) {
        for (const int level : {1, 10}) {
            harness.place({.units = {{{kind, level}, {-6, 0}}, {{kind, level}, {6, 0}}}});
            // Leaves the loop over levels, so a kind without a ranged weapon is not tried at level
            // 10 either.
            if (!hub(0).botAttack->weaponRanged) break;
            harness.begin();
            // Steps frame by frame, since a shot may start and end between two later looks.
            for (float time = 0; time < 10; time += Engine::frameLength) {
                step();
                for (const Projectile* shot : pooled) {
                    if (!shot->running()) continue;
                    idlePools.erase(shot->object().parent()->tag);
                    // Kind and level go in together: a fine shot at level 1 would add "Archer 1",
                    // say, and break the comparison below.
                    if (shot->object().name.starts_with("Fine"))
                        fired.insert(fmt::format("{} {}", enumName(kind), level));
                }
            }
        }
    }
    EXPECT_EQ(idlePools, std::set<std::string>{});
    EXPECT_EQ(fired, (std::set<std::string>{"AK47 10", "Archer 10", "Chariot 10", "Crossbow 10", "M16 10", "Minigun 10",
                                            "Ninja 10"}));
}

TEST_F(UnitTemplates, DistanceChoosesAnArchersClipAndChanceAWrecks) {
    const auto choice = [&](ParameterId id) { return object(0).require<Animator>().getInteger(id); };
    // The pair stands at -x and x, so 10 means a gap of 20 and clip 0, while 4 means a gap of 8
    // and clip 1.
    for (const auto& [x, clip] : {std::pair{10.0f, 0}, {4.0f, 1}}) {
        stage({{Army::Archer, -x}, {Army::Man, x}});
        unit(1).setEnabled(false);
        ASSERT_TRUE(within(5, [&] { return skill(0).AttackNum == 1; }));
        EXPECT_EQ(choice(AnimationHash::RANDOM_ATTACK_ID), clip);
        unit(1).setEnabled(true);
    }
    std::set<int> deaths;
    // Deaths are drawn by chance, so it repeats until both values were seen. With even odds, 40
    // draws would all agree only about once in 2^39 runs.
    for (int i = 0; i < 40 && deaths.size() < 2; ++i) {
        stage({{Army::Cannon, -9}});
        kill(0);
        step(2);
        deaths.insert(choice(AnimationHash::RANDOM_DEATH_ID));
    }
    EXPECT_EQ(deaths, (std::set{0, 1}));
}

TEST_F(UnitTemplates, ObjectsNamedForABandShowOnlyInIt) {
    GameObject& figure = instantiate(world().loadTemplate("ArmyPerfab/Man"));
    figure.at("Contact").name = "PlumeLEVEL2";
    auto& dress = figure.require<BotInfoSetUp>();
    dress.Init();
    // One level from each band: 4 lies below the second band, 5 opens it and 8 is past it.
    for (const int level : {4, 5, 8}) {
        dress.ResetGOs();
        dress.SetGOs(level);
        EXPECT_EQ(figure.at("PlumeLEVEL2").active(), level == 5);
    }
}

TEST_F(EngineTest, AShowcaseShowsTheFigureOfItsCardLevel) {
    loadScene("Stage : showcases.ArmyShow_Go {}");
    for (const Army kind : allKinds()) {
        ArmyShow& show = find("Stage/Army").at<ArmyShow>(enumName(kind));
        // The order goes up and then down, so a figure shown for a higher level must also be
        // hidden again.
        for (const auto& [level, shown] : {std::pair(9, "Level2"), {10, "Level3"}, {4, "Level1"}}) {
            show.showLevel(level);
            step();
            for (const auto& figure : show.levelObj) EXPECT_EQ(figure->active(), figure->name == shown);
        }
    }
}

}  // namespace
}  // namespace vexa
