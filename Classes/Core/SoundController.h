#pragma once
// The one entry point for music and effects, on the engine's audio engine.
// Keeps the two mute switches, read from the settings store at creation; it
// never writes the store (the options page saves the switch and then calls
// setMusicMute / setEffectMute). Main thread only.

#include <string>

#include "Core/Singleton.h"

class SoundController : public Singleton<SoundController> {
public:
    // Returned by playLoopSound when effects are muted.
    static constexpr unsigned kNoEffect = static_cast<unsigned>(-1);

    void playUIBgm();
    void playWorldBgm(int world);
    void playBossBgm();
    void playDuelBgm();
    void playRiftBgm();
    // Stops and releases the music whatever the switch.
    void stopBgm();
    void setMusicMute(bool mute);
    void setEffectMute(bool mute);
    bool isMusicMuted() const { return _musicMuted; }
    bool isEffectMuted() const { return _effectMuted; }

    void playSound(const std::string& file);
    void playUIButtonOKSound();
    void playUIButtonCancelSound();
    void playUIButtonDisableSound();
    unsigned playLoopSound(const std::string& file);
    void pauseLoopSound(unsigned id);
    void resumeLoopSound(unsigned id);
    void stopLoopSound(unsigned id);

    // Reads the switches from the settings store again (creation does it once).
    void reloadSwitches();

private:
    friend class Singleton<SoundController>;
    SoundController();
    void playMusic(const std::string& file);

    bool _musicMuted = false;
    bool _effectMuted = false;
};
