// The visual effects that skills and burning shots can show.
#pragma once

#include "engine/core/Describe.h"

namespace vexa {

// `SkillEffectManager` builds each template's name from the name of the value, so renaming a value
// means renaming its template too. A new value belongs in the name list below as well, since the
// manager loads its templates by walking the named values.
enum class SkillEffect {
    // Starting at 1 keeps `SkillEffect{}`, which is 0, from being one of the effects. The manager
    // passes it to `enumerators` merely to say which enumeration it wants.
    jiaxue = 1,
    dianran_blue,
    dianran_red,
    eff_spearman_buff,
    eff_crossbow_buff,
    eff_Spartan_buff,
    eff_Samurai_buff,
    eff_Samurai_buff2,
    eff_jiasu1,
    eff_jiasu2,
    eff_jiasu3,
    eff_berserker_buff1,
    eff_gladiator_buff1,
    eff_jiagongji,
    eff_bingshuang,
    eff_dunpai1,
    eff_WarElephant_halo,
    eff_jiansu1,
    eff_jiagongsu1,
    eff_fantan1,
    eff_dunpai2,
    eff_axe_daoguang1,
    eff_Spartan_daoguang1,
    eff_axe_zhansha1,
    eff_ninja_daoguang1,
    Bullet_Catapult_fire,
    Bullet_Catapult_fire2,
    FireStone_Explosion,
    FireStone_Explosion2,
    Eff_Ninjaskill,
    eff_xuanyun1,
    eff_dragonfire_blue,
    eff_dragonfire_red,
    eff_zhansha1
};
VEXA_ENUM_NAMES(SkillEffect, jiaxue, dianran_blue, dianran_red, eff_spearman_buff, eff_crossbow_buff, eff_Spartan_buff,
                eff_Samurai_buff, eff_Samurai_buff2, eff_jiasu1, eff_jiasu2, eff_jiasu3, eff_berserker_buff1,
                eff_gladiator_buff1, eff_jiagongji, eff_bingshuang, eff_dunpai1, eff_WarElephant_halo, eff_jiansu1,
                eff_jiagongsu1, eff_fantan1, eff_dunpai2, eff_axe_daoguang1, eff_Spartan_daoguang1, eff_axe_zhansha1,
                eff_ninja_daoguang1, Bullet_Catapult_fire, Bullet_Catapult_fire2, FireStone_Explosion,
                FireStone_Explosion2, Eff_Ninjaskill, eff_xuanyun1, eff_dragonfire_blue, eff_dragonfire_red,
                eff_zhansha1)

}  // namespace vexa
