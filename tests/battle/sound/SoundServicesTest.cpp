/*
 * Drives the menu's and the battle's audio managers in a small scene and judges them by what would
 * be heard. A test calls launch, which stores the two switches and loads the scene, then makes
 * requests and lets time run so that fades and pooled sources can move on. The music tests compare
 * the names of the sounding sources; the pool tests look at where the sources were put.
 */
#include "battle/sound/AudioBattleManager.h"
#include "battle/sound/Audio_Manager.h"
#include "data/store/LocalStore_Settings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Clock.h"
#include "support/EngineTest.h"

namespace vexa {
namespace {

using enum BackgroundMusic;

class SoundServicesTest : public EngineTest {
protected:
    void launch(int soundSwitch = 1, int musicSwitch = 1) {
        // Both switches are saved before the scene loads, so the managers find them when they
        // start. A second launch in the same test loads the scene anew, and the references are
        // looked up again for that reason.
        LocalStore_Settings::SaveSoundSetUp(soundSwitch);
        LocalStore_Settings::SaveMusicSetUp(musicSwitch);
        loadScene("Ui : services/audio.Audio_Manager {}; Battle : services/audio.AudioBattleManager {}");
        manager = world().findWithTag<Audio_Manager>("Audio_Manager");
        battle = world().findWithTag<AudioBattleManager>("AudioBattleManager");
        step();
    }

    /// The names of the sources that a player would hear.
    static std::string heard() {
        std::string names;
        for (GameObject* root : world().roots()) {
            for (AudioSource* source : root->getAllInChildren<AudioSource>()) {
                // A source that ignores the listener counts at its own volume. With the listener
                // at 0, a source at volume 1 is therefore silent without that flag and heard with
                // it.
                const float volume = source->volume * (source->ignoreListenerVolume ? 1 : audio().listenerVolume);
                if (source->isPlaying() && volume > 0) names += (names.empty() ? "" : " ") + source->object().name;
            }
        }
        return names;
    }

    Ref<Audio_Manager> manager;
    Ref<AudioBattleManager> battle;
};

TEST_F(SoundServicesTest, TracksFadeOrCutAlongThePlayersRoad) {
    launch();
    // Each row starts from the track the row before it ended on, the first from the menu music.
    // One name in the middle column means a cut, two mean that both tracks sound during the fade.
    // Names come in scene order, not in order of starting.
    const std::tuple<BackgroundMusic, std::string, std::string> road[] = {
        {PREPARE, "MenuMusic PrepareMusic", "PrepareMusic"},
        {FIGHT, "FightMusic PrepareMusic", "FightMusic"},
        {PREPARE, "PrepareMusic", "PrepareMusic"},
        {MENU, "MenuMusic PrepareMusic", "MenuMusic"},
        {FIGHT, "FightMusic", "FightMusic"},
        {MENU, "MenuMusic FightMusic", "MenuMusic"},
    };
    for (const auto& [track, duringFade, afterFade] : road) {
        EXPECT_TRUE(manager->CanPlayBackgroundMusic(track));
        manager->SwitchBackgroundMusic(track);
        // Looks 0.25 seconds after the switch, while a fade must still be going on, and again at
        // 0.6, when it must be over.
        run(0.25f);
        EXPECT_EQ(heard(), duringFade);
        run(0.35f);
        EXPECT_EQ(heard(), afterFade);
    }
    // The menu track has played for 0.6 seconds by now; a restart would put its time back to 0.
    manager->SwitchBackgroundMusic(MENU);
    EXPECT_GT(manager->BackGroundMusicMenu_Audio->time(), 0.5f) << "the same track was restarted";
    EXPECT_EQ(manager->BackGroundMusicMenu_Audio->volume, 1);
}

TEST_F(SoundServicesTest, AnEarlierFadeOutDoesNotStopTheTrackThatCameBack) {
    launch();
    manager->SwitchBackgroundMusic(PREPARE);
    run(0.2f);
    // The menu track is still fading out when it is asked for again. The second that follows gives
    // the old fade time to end, and it must not stop the track then.
    manager->SwitchBackgroundMusic(MENU);
    run(1);
    EXPECT_EQ(heard(), "MenuMusic");
}

TEST_F(SoundServicesTest, MusicSwitchedOffDuringAFadeStaysOff) {
    launch();
    manager->SwitchBackgroundMusic(PREPARE);
    run(0.2f);
    // The fade has frames left to run, and none of them may raise the volume again. Switching back
    // on brings the new track without a further step.
    manager->SetBackGroundMusicVolume(0);
    run(1);
    EXPECT_EQ(heard(), "");
    manager->SetBackGroundMusicVolume(1);
    EXPECT_EQ(heard(), "PrepareMusic");
}

TEST_F(SoundServicesTest, EachSwitchSilencesOnlyItsOwnSounds) {
    launch(0, 1);
    manager->MenuClick();
    battle->PlayAudio_Sword({});
    EXPECT_EQ(heard(), "MenuMusic");

    launch(1, 0);
    manager->MenuClick();
    EXPECT_EQ(heard(), "MenuClick");
    // A request made while music is off is not kept: once the volume returns, the menu track
    // sounds and not the fight track.
    manager->SwitchBackgroundMusic(FIGHT);
    run(1);
    EXPECT_FALSE(manager->CanPlayBackgroundMusic(FIGHT));
    manager->SetBackGroundMusicVolume(1);
    EXPECT_EQ(heard(), "MenuMusic");
}

TEST_F(SoundServicesTest, OnlyAWinGetsTheWinningJingle) {
    for (BattleResult result : {BattleResult::Win, BattleResult::Draw, BattleResult::Defeat}) {
        launch();
        manager->SwitchBackgroundMusic(FIGHT);
        run(1);
        manager->PlayGameOver(result);
        run(1);
        EXPECT_EQ(heard(), result == BattleResult::Win ? "Win" : "Fail");
    }
}

TEST_F(SoundServicesTest, EveryKindPlaysFromItsOwnPool) {
    launch();
    // The index is the numeric value of AudioBattleType, so the order must follow that enum. Value
    // 0 has no pool and must add no sound.
    const std::string pools[] = {"",           "Sword",    "FireArrow",     "FireCannon", "FireCatapult",
                                 "FireMusket", "Giant",    "Generic",       "Ballista",   "Explosion",
                                 "MachineGun", "FireBall", "FireExplosion", "Hwacha"};
    for (int kind = 0; kind < int(std::size(pools)); ++kind) {
        // The kind doubles as the x position, which shows that the source was moved to where the
        // sound was asked for.
        battle->play(AudioBattleType(kind), {kind, 0, 0});
        if (kind == 0) {
            EXPECT_EQ(heard(), "MenuMusic");
            continue;
        }
        const AudioSource& source = battle->object().at<AudioSource>(pools[kind] + "/A");
        EXPECT_TRUE(source.isPlaying()) << pools[kind];
        EXPECT_EQ(source.object().position().x, kind);
    }
}

TEST_F(SoundServicesTest, ABusyPoolDropsRequestsUntilItsOldestSourceReturns) {
    launch();
    const auto places = [&] {
        std::vector<float> xs;
        for (GameObject* source : battle->audio_Giant) xs.push_back(source->position().x);
        return xs;
    };
    // The pool holds four sources, so the fifth request is dropped and moves none of them.
    for (int x = 1; x <= 5; ++x) battle->PlayAudio_Giant({x, 0, 0});
    // Sources return by the game clock: with it stopped, three seconds free nothing and the
    // request at 6 is dropped too.
    gameClock().timeScale = 0;
    run(3);
    battle->PlayAudio_Giant({6, 0, 0});
    EXPECT_EQ(places(), (std::vector<float>{1, 2, 3, 4}));

    gameClock().timeScale = 1;
    run(battle->audio_Giant[0]->require<AudioSource>().clip->length + 0.05f);
    // The sources are free again and are reused from the oldest on; the last two keep their places
    // 3 and 4.
    for (int x = 7; x <= 8; ++x) battle->PlayAudio_Giant({x, 0, 0});
    EXPECT_EQ(places(), (std::vector<float>{7, 8, 3, 4}));
}

}  // namespace
}  // namespace vexa
