#pragma once
// The headless audio engine: one background music track and any number of
// effects. Nothing is heard; every request is kept in a journal that tests
// read, and the engine keeps the state a real device would have (what music
// plays, which effect ids are playing or paused, the two volumes).
//
// A file that the search paths cannot find is silent: the request is
// journalled with heard = false, no music starts and playEffect returns 0.
// Effect ids start at 1 and are never reused within a process.
//
// One process-wide instance, created on first use and never destroyed. Meant
// for the main thread; a mutex keeps journal reads from other threads safe.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct AudioEvent {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PreloadEffect,
        UnloadEffect,
        PlayEffect,
        StopEffect,
        PauseEffect,
        ResumeEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        EffectsVolume,
    };
    Kind kind = Kind::PlayMusic;
    std::string file;  // the name as asked for; empty for id/volume events
    unsigned id = 0;   // effect id, 0 for music or a silent effect
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;       // for the volume events
    bool releaseData = false;  // StopMusic
    bool heard = false;        // the request changed what a device would play
};

class SimpleAudioEngine {
public:
    // Stopped covers every issued id whose effect is over (stopped or done).
    enum class EffectState { Unknown, Playing, Paused, Stopped };

    // The journal keeps the newest entries up to this count.
    static constexpr std::size_t kJournalLimit = 4096;

    static SimpleAudioEngine* getInstance();

    // Background music. Playing replaces the current track.
    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const;
    bool isBackgroundMusicLooping() const;
    // The track that plays or is paused; empty when none.
    std::string getCurrentBackgroundMusic() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);  // clamped to 0..1

    // Effects. A looping effect plays until stopped; a one-shot effect is over
    // as soon as it started (state Stopped), so the id table never grows.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    EffectState getEffectState(unsigned id) const;
    // Looping effects that play or are paused.
    std::size_t activeEffectCount() const;
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);  // clamped to 0..1

    // Test access.
    std::vector<AudioEvent> journal() const;
    // Journal entries of one kind, oldest first.
    std::vector<AudioEvent> journal(AudioEvent::Kind kind) const;
    void clearJournal();
    // Back to the state at creation (no music, no effects, volumes 1.0, empty
    // journal); ids keep counting up.
    void reset();

private:
    SimpleAudioEngine() = default;
    void record(AudioEvent event);  // caller holds _mutex
    bool isAudible(const std::string& file) const;

    struct Effect {
        std::string file;
        bool paused = false;
    };

    mutable std::mutex _mutex;
    std::string _music;
    bool _musicPlaying = false;
    bool _musicPaused = false;
    bool _musicLoop = false;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned _nextId = 1;
    std::map<unsigned, Effect> _effects;  // looping effects still alive
    std::vector<AudioEvent> _journal;
    // Whether each name was found, for the search paths of one generation:
    // a battle plays the same few sounds thousands of times.
    mutable std::mutex _audibleMutex;
    mutable std::unordered_map<std::string, bool> _audible;
    mutable std::uint64_t _audibleGeneration = 0;
};

}  // namespace engine
