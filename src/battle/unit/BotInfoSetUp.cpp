#include "battle/unit/BotInfoSetUp.h"

#include "engine/model/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

constexpr int firstVeteranLevel = 5, firstEliteLevel = 8;
constexpr float badgePitch = 50;

}  // namespace

VEXA_COMPONENT(BotInfoSetUp, Level_0_GOs, Level_1_GOs, Level_2_GOs, bodies, equipments, man, playerMaterial,
               enemyMaterial, playerManMaterial, enemyManMaterial, spriteLvL);

void BotInfoSetUp::Init() {
    if (bodies.empty()) {
        for (ModelRenderer* model : object().getAllInChildren<ModelRenderer>()) bodies.emplace_back(model);
    }
    if (GameObject* badge = spriteLvL ? nullptr : object().find("SpriteLvL")) spriteLvL = badge->get<SpriteRenderer>();
}

void BotInfoSetUp::SetGOs(int statsLvL) {
    Init();
    ModelLv = statsLvL < firstVeteranLevel ? 0 : statsLvL < firstEliteLevel ? 1 : 2;
    const std::array bands{&Level_0_GOs, &Level_1_GOs, &Level_2_GOs};
    for (const auto* band : bands) {
        for (const auto& part : *band) part->setActive(false);
    }
    for (const auto& part : *bands[ModelLv]) part->setActive(true);
    for (const auto* group : {&bodies, &equipments, &man}) {
        for (const auto& model : *group) model->band = ModelLv;
    }
}

void BotInfoSetUp::SetTeam(bool isPlayer) {
    Init();
    for (const auto* group : {&bodies, &equipments}) {
        for (const auto& model : *group) model->teamColor = isPlayer ? playerMaterial : enemyMaterial;
    }
    for (const auto& model : man) model->teamColor = isPlayer ? playerManMaterial : enemyManMaterial;
}

void BotInfoSetUp::SetSpriteLvL(std::string_view sprite, bool isPlayer) {
    if (!spriteLvL) return;
    spriteLvL->sprite = sprite;
    spriteLvL->object().setLocalEuler({badgePitch, isPlayer ? 270 : 90, 0});  // Undoes the unit's own heading.
    spriteLvL->object().setActive(true);
}

void BotInfoSetUp::CloseSpriteLvL() {
    if (spriteLvL) spriteLvL->object().setActive(false);
}

}  // namespace vexa
