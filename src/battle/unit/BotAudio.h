// Chooses the battle sound of a unit's attack and plays it where the unit stands.
#pragma once

#include <vector>

#include "battle/sound/AudioBattleType.h"
#include "engine/scene/GameObject.h"

namespace vexa {

class BotAudio : public Component {
public:
    /// 0 is the main sound, and the secondary ones count from 1. Any other id plays nothing.
    void PlayAudioAttack(int id = 0);

    AudioBattleType audioType = AudioBattleType::NOTHING;
    std::vector<AudioBattleType> secondary_AudioTypes;
};

}  // namespace vexa
