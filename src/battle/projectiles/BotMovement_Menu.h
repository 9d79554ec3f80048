// A showcase character in the lobby's scenery. Its clips make it loose harmless arrows and bullets from the battle's
// pools, and it flinches when another character's weapon strikes it.
#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/physics/Collider.h"

namespace vexa {

class AudioBattleManager;
class BasicPoolManager;
class Particles_Manager;
enum class AudioBattleType;

enum class MenuCharacter { SHIELD_MAN, AXE_MAN, MUSKETEER, ARCHER };
VEXA_ENUM_NAMES(MenuCharacter, SHIELD_MAN, AXE_MAN, MUSKETEER, ARCHER)

class BotMovement_Menu : public Component, public AnimationEventReceiver, public TriggerListener {
public:
    MenuCharacter thisCharacter = MenuCharacter::SHIELD_MAN;
    Ref<GameObject> startPos, target, reloadTransform;
    /// Sounds play this far behind the character, which softens them.
    float soundDistance = 20;

    void onCreate() override;
    void onAnimationEvent(const AnimationEvent& event) override;
    void onTriggerEnter(Collider& other) override;

    void AnimationEvent_AttackRanged();
    void AnimationEvent_Reload();

private:
    void shoot(BasicPoolManager& pool, float aimHeight, float speed, bool blueSide);
    void playSound(AudioBattleType type);

    Ref<AudioBattleManager> audioManager;
    Ref<BasicPoolManager> poolManager_Bullet, poolManager_ArrowBow;
    Ref<Particles_Manager> particles_Manager;
};

}  // namespace vexa
