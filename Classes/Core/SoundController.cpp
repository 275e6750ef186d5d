/*
 * Plays music and effects through the shared audio engine, gated by two mute flags. The music
 * methods all end in playMusic and the button sounds in playSound, where the flag is checked. A
 * request made while muted is dropped, not remembered.
 */
#include "Core/SoundController.h"

#include <cstdio>

#include "Core/AccountManager.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace {
engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }
}  // namespace

SoundController::SoundController() { reloadSwitches(); }

// Refreshes the flags only; the engine's volumes and any music already playing stay as they are.
void SoundController::reloadSwitches() {
    AccountManager* account = AccountManager::sharedAccountManager();
    _musicMuted = account->getMuteMusic();
    _effectMuted = account->getMuteEffect();
}

void SoundController::playMusic(const std::string& file) {
    if (_musicMuted) return;
    audio()->stopBackgroundMusic(true);
    audio()->playBackgroundMusic(file, true);
}

void SoundController::playUIBgm() { playMusic("BGM_Main.mp3"); }

void SoundController::playWorldBgm(int world) {
    char file[48];
    // World 3 gives "BGM_world3.mp3"; even the longest int fits the 48 bytes.
    std::snprintf(file, sizeof file, "BGM_world%d.mp3", world);
    playMusic(file);
}

void SoundController::playBossBgm() { playMusic("BGM_bossbattle.mp3"); }
void SoundController::playDuelBgm() { playMusic("BGM_pvp.mp3"); }
void SoundController::playRiftBgm() { playMusic("BGM_rift.mp3"); }

void SoundController::stopBgm() { audio()->stopBackgroundMusic(true); }

void SoundController::setMusicMute(bool mute) {
    if (mute) {
        audio()->setBackgroundMusicVolume(0.0f);
        _musicMuted = true;
        audio()->stopBackgroundMusic(true);
    } else {
        audio()->setBackgroundMusicVolume(1.0f);
        // The flag must be cleared before playUIBgm, because playMusic returns at once while it is
        // set. Unmuting starts the main track, whichever one played before.
        _musicMuted = false;
        playUIBgm();
    }
}

void SoundController::setEffectMute(bool mute) {
    audio()->setEffectsVolume(mute ? 0.0f : 1.0f);
    _effectMuted = mute;
}

void SoundController::playSound(const std::string& file) {
    if (_effectMuted) return;
    audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundController::playUIButtonOKSound() { playSound("SE_button_confirm.mp3"); }
void SoundController::playUIButtonCancelSound() { playSound("SE_button_cancel.mp3"); }
void SoundController::playUIButtonDisableSound() { playSound("SE_button_error.mp3"); }

unsigned SoundController::playLoopSound(const std::string& file) {
    if (_effectMuted) return kNoEffect;
    return audio()->playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

// These three do not look at the mute flag, so a loop started before muting can still be paused or
// stopped.
void SoundController::pauseLoopSound(unsigned id) { audio()->pauseEffect(id); }
void SoundController::resumeLoopSound(unsigned id) { audio()->resumeEffect(id); }
void SoundController::stopLoopSound(unsigned id) { audio()->stopEffect(id); }
