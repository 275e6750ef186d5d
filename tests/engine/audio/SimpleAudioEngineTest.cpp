/*
 * Drives the audio engine singleton against four tiny files in a fresh temporary directory, so a
 * sound counts as heard when its file is found, whatever the file holds. The tests act through the
 * play, pause, volume and preload calls, then read back either the live state or the journal, a
 * list of AudioEvent records that can be filtered by kind. The engine and the file utilities are
 * shared by the whole process, so the fixture sets the search paths and resets the engine before a
 * test body runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"

using engine::AudioEvent;
using engine::SimpleAudioEngine;
using State = SimpleAudioEngine::EffectState;

class SimpleAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal. Afterwards it holds the real directory name.
        char pattern[] = "/tmp/audio_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setSearchPaths({_dir});
        for (const char* file : {"music.mp3", "other.mp3", "hit.mp3", "fly.mp3"})
            ASSERT_TRUE(files().writeStringToFile("x", _dir + file));
        // Starting from an empty journal lets the tests compare exact counts and index record 0.
        audio()->reset();
    }
    void TearDown() override {
        audio()->reset();
        files().removeDirectory(_dir);
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    static SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
    std::string _dir;
};

TEST_F(SimpleAudioEngineTest, MusicPlaysPausesResumesAndStops) {
    audio()->playBackgroundMusic("music.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());

    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "music.mp3");

    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // The loop flag is left to its default, and the checks below show that the first track's true
    // does not carry over.
    audio()->playBackgroundMusic("other.mp3");  // replaces the track
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "other.mp3");
    EXPECT_FALSE(audio()->isBackgroundMusicLooping());

    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // A pause keeps the track's name while a stop clears it, which is how a caller can tell the
    // two apart.
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "");
    // Resuming after a stop brings nothing back.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, AMissingFileIsSilentAndStopsTheOldTrack) {
    // A track that is already playing gives the failed play something to stop. Without it the
    // silence checked below would prove nothing.
    audio()->playBackgroundMusic("music.mp3", true);
    audio()->playBackgroundMusic("absent.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getCurrentBackgroundMusic(), "");

    // Id 0 stands for an effect that did not start. Looping is requested because a loop would
    // otherwise stay in the active count.
    EXPECT_EQ(audio()->playEffect("absent.mp3", true), 0u);
    EXPECT_EQ(audio()->activeEffectCount(), 0u);
    audio()->stopEffect(0);  // harmless

    std::vector<AudioEvent> plays = audio()->journal(AudioEvent::Kind::PlayMusic);
    // Failed plays are recorded too, with heard set to false. The assertion stops the test before
    // plays[1] could be read out of range.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].heard);
    EXPECT_FALSE(plays[1].heard);
    EXPECT_EQ(plays[1].file, "absent.mp3");
    EXPECT_FALSE(audio()->journal(AudioEvent::Kind::PlayEffect)[0].heard);
}

TEST_F(SimpleAudioEngineTest, EffectIdsAreDistinctAndTrackTheirState) {
    // The numbers are pitch, pan and gain, in the order the journal checks at the end read them.
    // All three are exact in binary, so plain equality is enough there.
    unsigned shot = audio()->playEffect("hit.mp3", false, 1.5f, -0.5f, 0.25f);
    unsigned loopA = audio()->playEffect("fly.mp3", true);
    unsigned loopB = audio()->playEffect("fly.mp3", true);
    EXPECT_NE(shot, 0u);
    EXPECT_NE(loopA, shot);
    EXPECT_NE(loopB, loopA);

    EXPECT_EQ(audio()->getEffectState(shot), State::Stopped);  // a one-shot is over at once
    EXPECT_EQ(audio()->activeEffectCount(), 2u);

    audio()->pauseEffect(loopA);
    EXPECT_EQ(audio()->getEffectState(loopA), State::Paused);
    EXPECT_EQ(audio()->getEffectState(loopB), State::Playing);
    audio()->resumeEffect(loopA);
    EXPECT_EQ(audio()->getEffectState(loopA), State::Playing);

    audio()->pauseAllEffects();
    EXPECT_EQ(audio()->getEffectState(loopB), State::Paused);
    audio()->resumeAllEffects();
    // Both loops come from the same file, so this shows that stopping goes by id: loopB must play
    // on.
    audio()->stopEffect(loopA);
    EXPECT_EQ(audio()->getEffectState(loopA), State::Stopped);
    EXPECT_EQ(audio()->getEffectState(loopB), State::Playing);
    // Unloading goes by file name and ends what still plays from it, here loopB, which brings the
    // count from 1 to 0.
    audio()->unloadEffect("fly.mp3");
    EXPECT_EQ(audio()->activeEffectCount(), 0u);
    // An id that was not handed out reads Unknown, whereas a finished or stopped one still reads
    // Stopped.
    EXPECT_EQ(audio()->getEffectState(12345), State::Unknown);

    AudioEvent first = audio()->journal(AudioEvent::Kind::PlayEffect)[0];
    EXPECT_EQ(first.id, shot);
    EXPECT_EQ(first.pitch, 1.5f);
    EXPECT_EQ(first.pan, -0.5f);
    EXPECT_EQ(first.gain, 0.25f);
}

TEST_F(SimpleAudioEngineTest, VolumesAreClampedAndJournalled) {
    // Each pair is the value set and the value expected back: -1 rises to 0 and 3 falls to 1. The
    // closing 0 is what the last check finds at the journal's end.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {3.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        audio()->setBackgroundMusicVolume(c.first);
        audio()->setEffectsVolume(c.first);
        EXPECT_EQ(audio()->getBackgroundMusicVolume(), c.second) << c.first;
        EXPECT_EQ(audio()->getEffectsVolume(), c.second) << c.first;
    }
    EXPECT_EQ(audio()->journal(AudioEvent::Kind::MusicVolume).size(), 4u);
    EXPECT_EQ(audio()->journal(AudioEvent::Kind::EffectsVolume).back().volume, 0.0f);
}

TEST_F(SimpleAudioEngineTest, PreloadsAreJournalledAndTheJournalStaysBounded) {
    audio()->preloadEffect("hit.mp3");
    audio()->preloadBackgroundMusic("absent.mp3");
    EXPECT_TRUE(audio()->journal(AudioEvent::Kind::PreloadEffect)[0].heard);
    EXPECT_FALSE(audio()->journal(AudioEvent::Kind::PreloadMusic)[0].heard);

    // Twice the limit is sure to pass the cap, and as one-shots these plays leave no active
    // effects behind.
    for (std::size_t i = 0; i < SimpleAudioEngine::kJournalLimit * 2; ++i) audio()->playEffect("hit.mp3");
    EXPECT_LE(audio()->journal().size(), SimpleAudioEngine::kJournalLimit);
    EXPECT_EQ(audio()->journal().back().kind, AudioEvent::Kind::PlayEffect);
    EXPECT_EQ(audio()->activeEffectCount(), 0u);
}

TEST_F(SimpleAudioEngineTest, WhereASoundIsFoundIsAskedAgainWhenTheSearchPathsChange) {
    const std::string other = _dir + "other/";
    ASSERT_TRUE(files().createDirectory(other));
    ASSERT_TRUE(files().writeStringToFile("x", other + "late.mp3"));
    // Plays the file and reports whether the newest play record was heard, so each call asks the
    // engine afresh.
    auto heard = [] {
        audio()->playEffect("late.mp3");
        return audio()->journal(AudioEvent::Kind::PlayEffect).back().heard;
    };
    EXPECT_FALSE(heard());
    EXPECT_FALSE(heard());  // remembered, still missing

    // Each change of the search paths must discard the remembered answer: first a miss turns into
    // a hit, then the hit into a miss, then back again.
    files().addSearchPath(other);
    EXPECT_TRUE(heard());
    files().setSearchPaths({_dir});
    EXPECT_FALSE(heard());
    files().setSearchPaths({other});
    EXPECT_TRUE(heard());
}
