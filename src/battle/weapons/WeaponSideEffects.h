// What an attack looks and sounds like on the weapon itself: a pulse of its size, a sound that stops by itself and
// a particle effect in the side's colour. It sits beside a melee weapon or a launcher.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexa {

class AudioSource;
class ParticleSystem;

class WeaponSideEffects : public Component {
public:
    bool scale = false;
    Ref<GameObject> m_parent;
    Vec3 scaleTarget{1};
    float scaleTime = 0;

    bool playSound = false;
    Ref<AudioSource> sound;
    bool autoStop = true;
    float time = 0;

    bool playParticle = false;
    Ref<ParticleSystem> particlePlayer, particleEnemy;

    void InitBot(bool blueSide) { isPlayer = blueSide; }
    void DoSideEffects_OnStart();
    void StopSound();
    void PauseSound(bool pause);
    void StopEverything();

private:
    void pulse();

    bool soundPaused = false;
    bool isPlayer = false;
    bool pulsing_ = false;
};

}  // namespace vexa
