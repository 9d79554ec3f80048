/*
 * Keeps a unit's looks in step with its level and side. Init runs first and completes the lists
 * that the other methods walk. A change of level then takes ResetGOs followed by SetGOs, while
 * SetTeam colours the models independently of the band. The badge is optional, and its methods do
 * nothing on a unit without one.
 */
#include "battle/unit/BotInfoSetUp.h"

#include <algorithm>
#include <cctype>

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
    // The search by name runs only when all three lists are empty; a template that fills even one
    // of them has to fill the others itself.
    if (Level_0_GOs.empty() && Level_1_GOs.empty() && Level_2_GOs.empty()) collectBandParts(object());
    if (bodies.empty()) {
        for (ModelRenderer* model : object().getAllInChildren<ModelRenderer>()) bodies.emplace_back(model);
    }
    if (GameObject* badge = spriteLvL ? nullptr : object().find("SpriteLvL")) spriteLvL = badge->get<SpriteRenderer>();
}

// Walks the whole tree below the unit and files each marked object under its band. Names count
// from 1 and bands from 0: "Sword_Level2" becomes "sword_level2", matches the second mark and goes
// to band 1.
void BotInfoSetUp::collectBandParts(GameObject& part) {
    std::string name = part.name;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    constexpr std::array marks{"level1", "level2", "level3"};
    // Marks are tried in order and anywhere in the name, so the lowest one wins: a name with both
    // "level1" and "level3" is band 0, and so is "level10".
    const auto mark = std::ranges::find_if(marks, [&](const char* each) { return name.find(each) != name.npos; });
    if (mark != marks.end()) bandParts(int(mark - marks.begin())).emplace_back(part);
    // Goes on below a marked object too, so a marked child is listed in its own right.
    for (GameObject* child : part.children()) collectBandParts(*child);
}

std::vector<Ref<GameObject>>& BotInfoSetUp::bandParts(int band) {
    return band == 0 ? Level_0_GOs : band == 1 ? Level_1_GOs : Level_2_GOs;
}

void BotInfoSetUp::ResetGOs() {
    for (const auto* parts : {&Level_0_GOs, &Level_1_GOs, &Level_2_GOs}) {
        for (const auto& part : *parts) part->setActive(false);
    }
}

void BotInfoSetUp::SetGOs(int statsLvL) {
    ModelLv = statsLvL < firstVeteranLevel ? 0 : statsLvL < firstEliteLevel ? 1 : 2;
    for (const auto& part : bandParts(ModelLv)) part->setActive(true);
    // Models are told the band as well, because one model can hold the looks of several bands
    // without separate objects.
    for (const auto* group : {&bodies, &equipments, &man}) {
        for (const auto& model : *group) model->band = ModelLv;
    }
}

void BotInfoSetUp::SetTeam(bool isPlayer) {
    for (const auto* group : {&bodies, &equipments}) {
        for (const auto& model : *group) model->teamColor = isPlayer ? playerMaterial : enemyMaterial;
    }
    // Has to follow the loop above: when Init filled the bodies with all models of the unit, those
    // of this list are among them and must end in their own colours.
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
