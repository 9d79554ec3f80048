// Plays a battle's positional sounds from one fixed pool of sources for each kind. A request that finds its pool busy
// is dropped, so the pool's size caps how many of a kind sound at once. Found by the tag "AudioBattleManager".
#pragma once

#include <deque>
#include <vector>

#include "battle/sound/AudioBattleType.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class AudioSource;

/// One source of a pool.
struct AudioInfo {
    /// Throws if the object has no source with a clip.
    explicit AudioInfo(GameObject& sourceObject);
    void Play(Vec3 position) const;

    Ref<GameObject> transform;
    Ref<AudioSource> audioSource;
    float length = 0;
};

class AudioBattleManager : public Component {
public:
    std::vector<Ref<GameObject>> audio_Sword;
    std::vector<Ref<GameObject>> audio_FireArrow;
    std::vector<Ref<GameObject>> audio_FireMusket;
    std::vector<Ref<GameObject>> audio_FireCannon;
    std::vector<Ref<GameObject>> audio_FireCatapult;
    std::vector<Ref<GameObject>> audio_Giant;
    std::vector<Ref<GameObject>> audio_Generic;
    std::vector<Ref<GameObject>> audio_Ballista;
    std::vector<Ref<GameObject>> audio_Explosion;
    std::vector<Ref<GameObject>> audio_MachineGun;
    std::vector<Ref<GameObject>> audio_FireBall;
    std::vector<Ref<GameObject>> audio_FireExplosion;
    std::vector<Ref<GameObject>> audio_Hwacha;

    /// `NOTHING` plays nothing.
    void play(AudioBattleType type, Vec3 position);
    void PlayAudio_Sword(Vec3 position) { play(AudioBattleType::SWORD, position); }
    void PlayAudio_FireArrow(Vec3 position) { play(AudioBattleType::ARROW, position); }
    void PlayAudio_FireMusket(Vec3 position) { play(AudioBattleType::MUSKET, position); }
    void PlayAudio_FireCannon(Vec3 position) { play(AudioBattleType::CANNON, position); }
    void PlayAudio_FireCatapult(Vec3 position) { play(AudioBattleType::CATAPULT, position); }
    void PlayAudio_Giant(Vec3 position) { play(AudioBattleType::GIANT, position); }
    void PlayAudio_Generic(Vec3 position) { play(AudioBattleType::GENERIC, position); }
    void PlayAudio_Ballista(Vec3 position) { play(AudioBattleType::BALLISTA, position); }
    void PlayAudio_Explosion(Vec3 position) { play(AudioBattleType::EXPLOSION, position); }
    void PlayAudio_MachineGun(Vec3 position) { play(AudioBattleType::MACHINE_GUN, position); }
    void PlayAudio_FireBall(Vec3 position) { play(AudioBattleType::FIRE_BALL, position); }
    void PlayAudio_FireExplosion(Vec3 position) { play(AudioBattleType::FIRE_EXPLOSION, position); }
    void PlayAudio_Hwacha(Vec3 position) { play(AudioBattleType::HWACHA, position); }

    void onCreate() override;

private:
    using Queue = std::deque<AudioInfo>;

    Sequence returnWhenPlayed(AudioInfo source, Queue* queue);

    std::vector<Queue> freeAudio_;  // For each kind, the source that has been free longest comes first.
};

}  // namespace vexa
