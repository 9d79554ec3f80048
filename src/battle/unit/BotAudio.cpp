/*
 * Maps an attack id to one of the unit's sounds and hands it to the battle's sound manager,
 * staying silent while there is no manager.
 */
#include "battle/unit/BotAudio.h"

#include "battle/sound/AudioBattleManager.h"
#include "battle/unit/AllReferencesManager.h"
#include "engine/scene/ComponentType.h"

namespace vexa {

VEXA_COMPONENT(BotAudio, audioType, secondary_AudioTypes);

void BotAudio::PlayAudioAttack(int id) {
    AudioBattleManager* sounds = AllReferencesManager::AUDIO_BATTLE_MANAGER;
    // An id equal to the count is still valid, because secondary ids are shifted by one: with two
    // secondary sounds, id 2 reads index 1 and id 3 is refused.
    if (!sounds || id < 0 || id > int(secondary_AudioTypes.size())) return;
    sounds->play(id == 0 ? audioType : secondary_AudioTypes[id - 1], object().position());
}

}  // namespace vexa
