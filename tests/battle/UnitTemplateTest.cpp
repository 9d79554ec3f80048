// What every unit's content must get right, tried on the real field.
#include "battle/StagedBattle.h"
#include "engine/model/ModelRenderer.h"
#include "setup/cards/ArmyShow.h"

namespace vexa {
namespace {

std::vector<Army> allKinds() {
    std::vector<Army> kinds;
    for (const auto& [name, kind] : enumerators(Army{})) {
        if (kind != Army::None) kinds.push_back(kind);
    }
    return kinds;
}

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
            stage({{kind, rooted ? -15.0f : -25.0f}, {target, rooted ? 15.0f : 25.0f}});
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

TEST_F(EngineTest, AShowcaseShowsTheFigureOfItsCardLevel) {
    loadScene("Stage : showcases.ArmyShow_Go {}");
    for (const Army kind : allKinds()) {
        ArmyShow& show = find("Stage/Army").at<ArmyShow>(enumName(kind));
        for (const auto& [level, shown] : {std::pair(9, "Level2"), {10, "Level3"}, {4, "Level1"}}) {
            show.showLevel(level);
            step();
            for (const auto& figure : show.levelObj) EXPECT_EQ(figure->active(), figure->name == shown);
        }
    }
}

}  // namespace
}  // namespace vexa
