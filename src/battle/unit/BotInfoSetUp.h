// Dresses a unit: shows the model parts of its level band, paints it in its side's colour and shows its level badge.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace vexa {

class ModelRenderer;
class SpriteRenderer;

class BotInfoSetUp : public Component {
public:
    /// Finds what the template left out: its models, its child "SpriteLvL", and the objects of each band, which have
    /// "level1", "level2" or "level3" in their names.
    void Init();
    /// Hides the objects of every band.
    void ResetGOs();
    /// Card levels below 5 are band 0, 5 to 7 band 1, and the rest band 2.
    void SetGOs(int statsLvL);
    void SetTeam(bool isPlayer);
    void SetSpriteLvL(std::string_view sprite, bool isPlayer);
    void CloseSpriteLvL();

    std::vector<Ref<GameObject>> Level_0_GOs, Level_1_GOs, Level_2_GOs;  // Models hold their own bands besides.
    std::vector<Ref<ModelRenderer>> bodies, equipments;
    std::vector<Ref<ModelRenderer>> man;  // Models with a pair of colours of their own.
    Color playerMaterial = Color::hex(0x2f7bf0), enemyMaterial = Color::hex(0xe5392f);
    Color playerManMaterial = playerMaterial, enemyManMaterial = enemyMaterial;
    Ref<SpriteRenderer> spriteLvL;

    int ModelLv = 0;  // The band shown.

private:
    void collectBandParts(GameObject& part);
    std::vector<Ref<GameObject>>& bandParts(int band);
};

}  // namespace vexa
