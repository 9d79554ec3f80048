/*
 * Shows effects on objects, with at most one tracked copy for each pair of object and effect.
 * `onCreate` loads a template for each effect; `play` copies one and records the copy under a key,
 * and `stop`, `stopAll` and the timers all end it through `remove`. Effects can be played only
 * after `onCreate` has filled the templates; before that, `play` returns without a copy.
 */
#include "battle/skills/SkillEffectManager.h"

#include <algorithm>

#include "battle/skills/BotSkillEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace vexa {
namespace {

using enum SkillEffect;

// `stopAll` passes over these, so they go on when a unit dies or is disabled. The burn and healing
// effects, for example, are played with a duration that ends them.
constexpr SkillEffect endByThemselves[] = {jiaxue,
                                           dianran_blue,
                                           dianran_red,
                                           Bullet_Catapult_fire,
                                           Bullet_Catapult_fire2,
                                           FireStone_Explosion,
                                           FireStone_Explosion2,
                                           eff_zhansha1};

}  // namespace

VEXA_COMPONENT(SkillEffectManager, templates);

void SkillEffectManager::onCreate() {
    if (templates.empty()) return;
    for (const auto& [name, type] : enumerators(SkillEffect{})) {
        EffectDic[type] = world().loadTemplate(templates + "." + std::string(name));
    }
}

// Index 2 with generation 5 gives 0x200000005. The cast has to come before the shift, which would
// otherwise push the index out of a 32-bit number. The generation tells apart objects that use the
// same index one after the other.
SkillEffectManager::Key SkillEffectManager::keyOf(const GameObject& trans, SkillEffect type) {
    return {std::uint64_t(trans.handle().index) << 32 | trans.handle().generation, type};
}

void SkillEffectManager::play(GameObject& trans, SkillEffect type, float delayTime) {
    const auto original = EffectDic.find(type);
    if (original == EffectDic.end()) return;
    const Key key = keyOf(trans, type);
    // An effect that is already shown is kept and not doubled, so rules may ask for it again at
    // each attack.
    if (!shown(trans, type)) EffectCopyDic[key] = makeCopy(*original->second, trans, type);
    if (delayTime != 0) start(delayStop(key, delayTime));
}

GameObject& SkillEffectManager::makeCopy(const GameObject& original, GameObject& trans, SkillEffect type) {
    // The copy stays inactive until it is named and in place, so it is never active at the
    // template's own position. Its template must carry a `BotSkillEffect`.
    GameObject& copy = instantiateInactive(original, &object());
    copy.name = trans.name + "_" + std::string(enumName(type)) + "_effect";
    copy.require<BotSkillEffect>().follow(trans);
    copy.setActive(true);
    if (auto* particles = copy.get<ParticleSystem>()) particles->play();
    return copy;
}

GameObject* SkillEffectManager::shown(const GameObject& trans, SkillEffect type) const {
    const auto found = EffectCopyDic.find(keyOf(trans, type));
    return found == EffectCopyDic.end() ? nullptr : found->second.get();
}

// Holds the key and not the object, so the object may be gone by the time the wait ends.
Sequence SkillEffectManager::delayStop(Key key, float time) {
    co_await seconds(time);
    remove(key);
}

void SkillEffectManager::stop(const GameObject& trans, SkillEffect type) {
    remove(keyOf(trans, type));
}

void SkillEffectManager::stopAll(const GameObject& trans) {
    for (const auto& [name, type] : enumerators(SkillEffect{})) {
        if (std::ranges::count(endByThemselves, type) == 0) stop(trans, type);
    }
}

void SkillEffectManager::remove(Key key) {
    // Taking the entry out first means that a timer which fires after `stop` finds nothing and
    // does nothing.
    const auto entry = EffectCopyDic.extract(key);
    if (entry && entry.mapped()) entry.mapped()->destroy();
}

}  // namespace vexa
