/*
 * Plays interface sounds on demand and crossfades between the music tracks. On start it applies
 * the saved switches and then starts the menu track. A request for another track ends the running
 * fades, picks the track to fade out and hands both to the private overload, which remembers the
 * outgoing one in leaving_. The volume setter needs that reference to stop a track whose fade it
 * cuts short.
 */
#include "battle/sound/Audio_Manager.h"

#include "data/store/LocalStore_Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Tween.h"

namespace vexa {
namespace {

constexpr float fadeSeconds = 0.5f;

/// Music plays on while the game is paused, and so do its fades.
Tween fade(AudioSource& source, float volume) {
    return tweenField(source, source.volume, volume, fadeSeconds).ease(Ease::InOutSine).unscaled();
}

}  // namespace

VEXA_COMPONENT(Audio_Manager, MenuClick_Audio, MenuBack_Audio, AddTroop_Audio, RemoveTroop_Audio, FailAddTroop_Audio,
               InApp_Audio, Reward_Audio, UpgradeSucceed_Audio, UpgradeFailed_Audio, BossBuySucceed_Audio,
               BossBuyFailed_Audio, BackGroundMusicMenu_Audio, BackGroundMusicFight_Audio,
               BackGroundMusicFightEnd_Audio, Win_Audio, Fail_Audio, backgroundMusicVolume);

void Audio_Manager::MenuClick() {
    MenuClick_Audio->play();
}

void Audio_Manager::MenuBack() {
    MenuBack_Audio->play();
}

void Audio_Manager::AddTroop() {
    AddTroop_Audio->play();
}

void Audio_Manager::RemoveTroop() {
    RemoveTroop_Audio->play();
}

void Audio_Manager::FailAddTroop() {
    FailAddTroop_Audio->play();
}

void Audio_Manager::InApp() {
    InApp_Audio->play();
}

void Audio_Manager::Reward() {
    Reward_Audio->play();
}

void Audio_Manager::UpgradeSucceed() {
    UpgradeSucceed_Audio->play();
}

void Audio_Manager::UpgradeFailed() {
    UpgradeFailed_Audio->play();
}

void Audio_Manager::BossBuySucceed() {
    BossBuySucceed_Audio->play();
}

void Audio_Manager::BossBuyFailed() {
    BossBuyFailed_Audio->play();
}

// The music escapes this volume because InitBackGroundMusic makes its sources ignore the listener.
void Audio_Manager::SetAudioListernerVolume(float value) {
    audio().listenerVolume = value;
}

void Audio_Manager::SetBackGroundMusicVolume(float value) {
    for (AudioSource* source : musicSources()) {
        // A running fade would undo the switch. The track that was on its way out ends here.
        if (source == leaving_) source->stop();
        killTweens(*source);
        // Apart from the one that was leaving, the tracks are not stopped. At 0 a track runs on in
        // silence and is heard again as soon as the volume is raised.
        source->volume = value;
    }
    leaving_ = nullptr;
}

void Audio_Manager::SwitchBackgroundMusic(BackgroundMusic type) {
    // lastType begins as MENU, the track that onStart plays, so a first request for MENU changes
    // nothing.
    if (type == lastType) return;
    lastType = type;
    if (LocalStore_Settings::LoadMusicSetUp() != 1) return;

    // An old fade would compete with the new one for the same volume, and its completion could
    // stop a track that has just been asked for again.
    for (AudioSource* source : musicSources()) killTweens(*source);
    leaving_ = nullptr;
    AudioSource& menu = *BackGroundMusicMenu_Audio;
    AudioSource& fight = *BackGroundMusicFight_Audio;
    AudioSource& prepare = *BackGroundMusicFightEnd_Audio;
    if (type == BackgroundMusic::MENU) {
        // Both tracks play when MENU is asked for during the fade from PREPARE to FIGHT. The fight
        // track then counts as the outgoing one, and the other is cut at once.
        const bool fromPrepare = prepare.isPlaying() && !fight.isPlaying();
        SwitchBackgroundMusic(fromPrepare ? prepare : fight, menu);
        (fromPrepare ? fight : prepare).stop();
    } else if (type == BackgroundMusic::FIGHT) {
        SwitchBackgroundMusic(prepare, fight);
        menu.stop();
    } else {
        if (!prepare.isPlaying()) SwitchBackgroundMusic(menu, prepare);
        fight.stop();
    }
}

void Audio_Manager::PlayGameOver(BattleResult result) {
    // Calls the overload directly, so lastType stays as it was. The jingles are not among
    // musicSources(), so changes of the music volume leave them alone. A result other than Win
    // gets the Fail jingle.
    SwitchBackgroundMusic(*BackGroundMusicFight_Audio, result == BattleResult::Win ? *Win_Audio : *Fail_Audio);
}

void Audio_Manager::onStart() {
    // The volumes are set before the menu track starts, so it is silent from its first moment if
    // the music is off.
    Audio_Init();
    InitBackGroundMusic();
}

void Audio_Manager::Audio_Init() {
    // A stored 1 means on, and other values count as off.
    SetAudioListernerVolume(LocalStore_Settings::LoadSoundSetUp() == 1 ? 1 : 0);
    SetBackGroundMusicVolume(LocalStore_Settings::LoadMusicSetUp() == 1 ? 1 : 0);
}

void Audio_Manager::InitBackGroundMusic() {
    for (AudioSource* source : musicSources()) source->ignoreListenerVolume = true;
    // Started even with the music off, since raising the volume later does not call play.
    BackGroundMusicMenu_Audio->play();
}

void Audio_Manager::SwitchBackgroundMusic(AudioSource& from, AudioSource& to) {
    leaving_ = from;
    // The lambda refers to the source itself, which must outlive the fade.
    fade(from, 0).onComplete([&from] { from.stop(); });
    // Must come before the fade, which takes the current volume as its starting point. With
    // backgroundMusicVolume at 0.6, the track reaches 0.3 after 0.25 seconds, the midpoint of the
    // curve.
    to.volume = 0;
    fade(to, backgroundMusicVolume);
    to.play();
}

std::array<AudioSource*, 3> Audio_Manager::musicSources() const {
    return {&*BackGroundMusicMenu_Audio, &*BackGroundMusicFight_Audio, &*BackGroundMusicFightEnd_Audio};
}

}  // namespace vexa
