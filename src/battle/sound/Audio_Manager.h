// A scene's interface sounds and its three music tracks, with the player's sound and music switches.
// Found by the tag "Audio_Manager". The sounds of a battle belong to AudioBattleManager.
#pragma once

#include "battle/controller/BattleResult.h"
#include "engine/core/Describe.h"
#include "engine/scene/Component.h"

namespace vexa {

class AudioSource;

enum class BackgroundMusic { MENU, FIGHT, PREPARE };
VEXA_ENUM_NAMES(BackgroundMusic, MENU, FIGHT, PREPARE)

class Audio_Manager : public Component {
public:
    Ref<AudioSource> MenuClick_Audio;
    Ref<AudioSource> MenuBack_Audio;
    Ref<AudioSource> AddTroop_Audio;
    Ref<AudioSource> RemoveTroop_Audio;
    Ref<AudioSource> FailAddTroop_Audio;
    Ref<AudioSource> InApp_Audio;
    Ref<AudioSource> Reward_Audio;
    Ref<AudioSource> UpgradeSucceed_Audio;
    Ref<AudioSource> UpgradeFailed_Audio;
    Ref<AudioSource> BossBuySucceed_Audio;
    Ref<AudioSource> BossBuyFailed_Audio;
    Ref<AudioSource> BackGroundMusicMenu_Audio;
    Ref<AudioSource> BackGroundMusicFight_Audio;
    Ref<AudioSource> BackGroundMusicFightEnd_Audio;  // The PREPARE track.
    Ref<AudioSource> Win_Audio;
    Ref<AudioSource> Fail_Audio;
    /// The volume that a new track fades in to.
    float backgroundMusicVolume = 0;
    /// The track last asked for, also while the music is switched off.
    BackgroundMusic lastType = BackgroundMusic::MENU;

    // Each restarts its sound if that is still playing.
    void MenuClick();
    void MenuBack();
    void AddTroop();
    void RemoveTroop();
    void FailAddTroop();
    void InApp();
    void Reward();
    void UpgradeSucceed();
    void UpgradeFailed();
    void BossBuySucceed();
    void BossBuyFailed();

    /// Everything but the music.
    void SetAudioListernerVolume(float value);
    void SetBackGroundMusicVolume(float value);
    bool CanPlayBackgroundMusic(BackgroundMusic type) const { return type != lastType; }
    void SwitchBackgroundMusic(BackgroundMusic type);
    /// Fades from the fight track to the result's jingle.
    void PlayGameOver(BattleResult result);

    void onStart() override;

private:
    void Audio_Init();
    void InitBackGroundMusic();
    void SwitchBackgroundMusic(AudioSource& from, AudioSource& to);
    std::array<AudioSource*, 3> musicSources() const;

    Ref<AudioSource> leaving_;  // The source of the last fade-out.
};

}  // namespace vexa
