/*
 * Starts the enabled effects of an attack, and pauses or stops them, with flags that keep a
 * running pulse or a paused sound from being started again.
 */
#include "battle/weapons/WeaponSideEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"

namespace vexa {

VEXA_COMPONENT(WeaponSideEffects, scale, m_parent, scaleTarget, scaleTime, playSound, sound, autoStop, time,
               playParticle, particlePlayer, particleEnemy);

void WeaponSideEffects::DoSideEffects_OnStart() {
    if (scale) pulse();
    if (playSound && !sound->isPlaying() && !soundPaused) {
        sound->play();
        if (autoStop) invoke("StopSound", time, [this] { StopSound(); });
    }
    if (playParticle) (isPlayer ? particlePlayer : particleEnemy)->play();
}

void WeaponSideEffects::pulse() {
    // A pulse begun during another would return to a swollen size and stay there.
    if (std::exchange(pulsing_, true)) return;
    // The second loop runs back to the old size; its completion allows the next pulse.
    tweenScale(*m_parent, scaleTarget, scaleTime).loops(2, LoopMode::Yoyo).onComplete([this] { pulsing_ = false; });
}

void WeaponSideEffects::StopSound() {
    sound->stop();
}

void WeaponSideEffects::PauseSound(bool pause) {
    if (!playSound) return;
    // Only a sound that was playing is marked, so a resume cannot start a silent one.
    if (pause && sound->isPlaying()) {
        soundPaused = true;
        sound->pause();
    } else if (!pause && std::exchange(soundPaused, false)) {
        sound->resume();
    }
}

void WeaponSideEffects::StopEverything() {
    if (playSound) {
        // Without this, a later PauseSound(false) would resume the stopped sound, and attacks
        // until then would stay silent.
        soundPaused = false;
        sound->stop();
    }
    if (playParticle) {
        particlePlayer->stop();
        particleEnemy->stop();
    }
}

}  // namespace vexa
