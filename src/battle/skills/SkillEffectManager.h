// Shows the effects of skills: at most one copy of each kind on an object, made when it is shown and destroyed when
// it is stopped.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "battle/skills/SkillEffect.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class SkillEffectManager : public Component {
public:
    void onCreate() override;

    /// Until it is stopped, or for `delayTime` seconds if that is not 0. The time also ends a copy already shown.
    void play(GameObject& trans, SkillEffect type, float delayTime = 0);
    void stop(const GameObject& trans, SkillEffect type);
    void stopEff(const GameObject& trans, SkillEffect type) { stop(trans, type); }
    /// Every lasting effect. Heals, burns, blasts and executions are left to end at their own times.
    void stopAll(const GameObject& trans);
    /// The copy being shown, or null.
    GameObject* shown(const GameObject& trans, SkillEffect type) const;

    /// The content file with one template for each kind, named after it.
    std::string templates;

private:
    using Key = std::pair<std::uint64_t, SkillEffect>;

    static Key keyOf(const GameObject& trans, SkillEffect type);
    GameObject& makeCopy(const GameObject& original, GameObject& trans, SkillEffect type);
    Sequence delayStop(Key key, float time);
    void remove(Key key);

    std::map<SkillEffect, Ref<GameObject>> EffectDic;
    std::map<Key, Ref<GameObject>> EffectCopyDic;
};

}  // namespace vexa
