/*
 * Drives SoundController and reads the effect from the audio engine, which keeps a journal of
 * events besides its current music, volumes and effect states. The fixture creates the sound
 * files, resets the engine and unmutes both switches, so a test starts with an empty journal and
 * audible output. Tests that count events clear the journal first, because earlier calls would be
 * counted too.
 */
#include <gtest/gtest.h>

#include "Core/SoundController.h"
#include "CoreTestFixture.h"
#include "engine/audio/SimpleAudioEngine.h"

using engine::AudioEvent;
using engine::SimpleAudioEngine;

class SoundControllerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The sound files exist, so the audio engine "hears" them.
        for (const char* file :
             {"BGM_Main.mp3", "BGM_world2.mp3", "BGM_world3.mp3", "BGM_bossbattle.mp3", "BGM_pvp.mp3", "BGM_rift.mp3",
              "SE_button_confirm.mp3", "SE_button_cancel.mp3", "SE_button_error.mp3", "SE_arrow_fly.mp3"})
            ASSERT_TRUE(files().writeStringToFile("sound", path(file)));
        audio()->reset();
        AccountManager::sharedAccountManager()->setMuteMusic(false);
        AccountManager::sharedAccountManager()->setMuteEffect(false);
        // The account settings above reach the controller only through this call, which makes it
        // read the stored switches again.
        sound()->reloadSwitches();
    }
    void TearDown() override {
        audio()->reset();
        CoreFixture::TearDown();
    }
    static SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
    static SoundController* sound() { return SoundController::getInstance(); }
    // Selects by the kind passed in, so despite its name it also returns stop events.
    static std::vector<AudioEvent> plays(AudioEvent::Kind kind) { return audio()->journal(kind); }
};

TEST_F(SoundControllerTest, EachContextPlaysItsTrackInALoopAndRestartsIt) {
    struct Case {
        void (*play)();
        const char* file;
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointers of Case;
    // this works because sound() is static.
    const Case cases[] = {
        {[] { sound()->playUIBgm(); }, "BGM_Main.mp3"},         {[] { sound()->playWorldBgm(3); }, "BGM_world3.mp3"},
        {[] { sound()->playBossBgm(); }, "BGM_bossbattle.mp3"}, {[] { sound()->playDuelBgm(); }, "BGM_pvp.mp3"},
        {[] { sound()->playRiftBgm(); }, "BGM_rift.mp3"},
    };
    for (const Case& c : cases) {
        audio()->clearJournal();
        c.play();
        // Asking for the track that is already playing must start it over. Each call stops the
        // music before it plays, the first one included, which makes two stops and two plays.
        c.play();
        EXPECT_EQ(audio()->getCurrentBackgroundMusic(), c.file);
        EXPECT_TRUE(audio()->isBackgroundMusicLooping()) << c.file;
        EXPECT_EQ(plays(AudioEvent::Kind::PlayMusic).size(), 2u) << c.file;
        // An ASSERT, because the next check reads element 1 and would run past the end of a
        // shorter list.
        ASSERT_EQ(plays(AudioEvent::Kind::StopMusic).size(), 2u) << c.file;
        EXPECT_TRUE(plays(AudioEvent::Kind::StopMusic)[1].releaseData);
    }
    sound()->stopBgm();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(SoundControllerTest, MutedMusicPlaysNothingAndUnmutingPlaysTheHubTrack) {
    sound()->playWorldBgm(2);
    sound()->setMusicMute(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);

    // Drops the play event of the world track from before the mute, so an empty list proves that
    // the two muted calls started nothing.
    audio()->clearJournal();
    sound()->playWorldBgm(2);
    sound()->playBossBgm();
    EXPECT_TRUE(plays(AudioEvent::Kind::PlayMusic).empty());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    sound()->setMusicMute(false);
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    // Unmuting does not return to the world track that was cut off, nor to the boss track asked
    // for while muted; it starts the main one.
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "BGM_Main.mp3");
}

TEST_F(SoundControllerTest, TheStoredSwitchesApplyAtCreationWithoutTouchingVolumes) {
    AccountManager::sharedAccountManager()->setMuteMusic(true);
    AccountManager::sharedAccountManager()->setMuteEffect(true);
    // Reading stored switches only changes what later calls do. Unlike setMusicMute and
    // setEffectMute it sends nothing to the engine, so the journal stays empty and the effects
    // volume stays at 1.
    sound()->reloadSwitches();

    sound()->playUIBgm();
    sound()->playUIButtonOKSound();
    EXPECT_TRUE(audio()->journal().empty());
    EXPECT_EQ(audio()->getEffectsVolume(), 1.0f);
}

TEST_F(SoundControllerTest, MutedEffectsPlayNothingAndTheLoopIdIsAllOnes) {
    sound()->setEffectMute(true);
    EXPECT_EQ(audio()->getEffectsVolume(), 0.0f);
    audio()->clearJournal();

    sound()->playUIButtonOKSound();
    sound()->playSound("SE_arrow_fly.mp3");
    // No effect is started, so there is no real id to return. Callers may still pass the all-ones
    // value to pause, resume and stop, as the next lines do, without checking it first.
    unsigned id = sound()->playLoopSound("SE_arrow_fly.mp3");
    EXPECT_EQ(id, 0xFFFFFFFFu);
    sound()->pauseLoopSound(id);
    sound()->resumeLoopSound(id);
    sound()->stopLoopSound(id);

    EXPECT_TRUE(plays(AudioEvent::Kind::PlayEffect).empty());
    // The journal may hold entries for those calls, so the check is that none was heard, not that
    // there are none.
    for (const AudioEvent& event : audio()->journal()) EXPECT_FALSE(event.heard);
}

TEST_F(SoundControllerTest, ButtonSoundsAndLoopingEffects) {
    sound()->playUIButtonOKSound();
    sound()->playUIButtonCancelSound();
    sound()->playUIButtonDisableSound();
    std::vector<AudioEvent> effects = plays(AudioEvent::Kind::PlayEffect);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_EQ(effects[0].file, "SE_button_confirm.mp3");
    EXPECT_EQ(effects[1].file, "SE_button_cancel.mp3");
    EXPECT_EQ(effects[2].file, "SE_button_error.mp3");
    // Button sounds are one-shots with neutral settings: normal pitch, centred and at full gain.
    for (const AudioEvent& e : effects) {
        EXPECT_FALSE(e.loop);
        EXPECT_EQ(e.pitch, 1.0f);
        EXPECT_EQ(e.pan, 0.0f);
        EXPECT_EQ(e.gain, 1.0f);
    }

    // Started before the mute, so this id belongs to a real effect whose state can be followed.
    unsigned id = sound()->playLoopSound("SE_arrow_fly.mp3");
    EXPECT_EQ(audio()->getEffectState(id), SimpleAudioEngine::EffectState::Playing);
    // Pausing and resuming act whatever the switch.
    sound()->setEffectMute(true);
    sound()->pauseLoopSound(id);
    EXPECT_EQ(audio()->getEffectState(id), SimpleAudioEngine::EffectState::Paused);
    sound()->resumeLoopSound(id);
    // Stopping has to work while muted too, or a loop started earlier could not be ended.
    sound()->stopLoopSound(id);
    EXPECT_EQ(audio()->getEffectState(id), SimpleAudioEngine::EffectState::Stopped);
}
