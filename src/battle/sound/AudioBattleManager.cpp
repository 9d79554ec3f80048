/*
 * Keeps one queue of free sources for each row of a table and lends them out for as long as their
 * clips last. Creation wraps the objects of each list and fills the queues in the table's order. A
 * request takes the front source of the matching queue, moves it, plays it and starts a sequence
 * that puts it back after the clip's length. A source is therefore either in its queue or held by
 * one waiting sequence.
 */
#include "battle/sound/AudioBattleManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/scene/ComponentType.h"

namespace vexa {
namespace {

// Ties a sound type to the list that holds its sources and to the name its return sequence is
// started under. The list is a pointer to member, so the table can be constant and is applied to
// the manager in onCreate.
struct Kind {
    AudioBattleType type;
    std::vector<Ref<GameObject>> AudioBattleManager::*sources;
    std::string_view returnSequence;
};

// The position of a row is also the index of its queue in freeAudio_, so a new type needs only its
// list and a row here. NOTHING has no row, which is why playing it matches no queue.
constexpr Kind kinds[] = {
    {AudioBattleType::SWORD, &AudioBattleManager::audio_Sword, "Reset_Sword"},
    {AudioBattleType::ARROW, &AudioBattleManager::audio_FireArrow, "Reset_FireArrow"},
    {AudioBattleType::MUSKET, &AudioBattleManager::audio_FireMusket, "Reset_FireMusket"},
    {AudioBattleType::CANNON, &AudioBattleManager::audio_FireCannon, "Reset_FireCannon"},
    {AudioBattleType::CATAPULT, &AudioBattleManager::audio_FireCatapult, "Reset_FireCatapult"},
    {AudioBattleType::GIANT, &AudioBattleManager::audio_Giant, "Reset_Giant"},
    {AudioBattleType::GENERIC, &AudioBattleManager::audio_Generic, "Reset_Generic"},
    {AudioBattleType::BALLISTA, &AudioBattleManager::audio_Ballista, "Reset_Ballista"},
    {AudioBattleType::EXPLOSION, &AudioBattleManager::audio_Explosion, "Reset_Explosion"},
    {AudioBattleType::MACHINE_GUN, &AudioBattleManager::audio_MachineGun, "Reset_MachineGun"},
    {AudioBattleType::FIRE_BALL, &AudioBattleManager::audio_FireBall, "Reset_FireBall"},
    {AudioBattleType::FIRE_EXPLOSION, &AudioBattleManager::audio_FireExplosion, "Reset_FireExplosion"},
    {AudioBattleType::HWACHA, &AudioBattleManager::audio_Hwacha, "Reset_Hwacha"},
};

}  // namespace

VEXA_COMPONENT(AudioBattleManager, audio_Sword, audio_FireArrow, audio_FireMusket, audio_FireCannon, audio_FireCatapult,
               audio_Giant, audio_Generic, audio_Ballista, audio_Explosion, audio_MachineGun, audio_FireBall,
               audio_FireExplosion, audio_Hwacha);

AudioInfo::AudioInfo(GameObject& sourceObject) : transform(sourceObject), audioSource(sourceObject.get<AudioSource>()) {
    // The source is tested before its clip is read, and the length is taken only once both are
    // known to exist.
    if (!audioSource || !audioSource->clip) throw ContentError(sourceObject.path() + ": a battle sound needs a clip");
    length = audioSource->clip->length;
}

void AudioInfo::Play(Vec3 position) const {
    transform->setPosition(position);
    audioSource->play();
}

void AudioBattleManager::onCreate() {
    for (const Kind& kind : kinds) {
        // The reference holds only until the next emplace_back, which may move the queues.
        // Pointers to them are handed out in play, after the vector has reached its full size.
        Queue& queue = freeAudio_.emplace_back();
        for (const Ref<GameObject>& source : this->*kind.sources) queue.emplace_back(*source);
    }
}

void AudioBattleManager::play(AudioBattleType type, Vec3 position) {
    for (std::size_t i = 0; i < freeAudio_.size(); ++i) {
        Queue& queue = freeAudio_[i];
        if (kinds[i].type != type || queue.empty()) continue;
        // Copied, because pop_front destroys the element that front refers to.
        const AudioInfo source = queue.front();
        queue.pop_front();
        source.Play(position);
        start(kinds[i].returnSequence, returnWhenPlayed(source, &queue));
    }
}

// Both parameters are taken by value, so the suspended sequence keeps its own source. With two
// sources of 1.5 seconds, requests at 0 and 0.5 seconds empty the queue, one at 1 second is
// dropped, and the first source is back at 1.5 seconds.
Sequence AudioBattleManager::returnWhenPlayed(AudioInfo source, Queue* queue) {
    co_await seconds(source.length);
    queue->push_back(source);
}

}  // namespace vexa
