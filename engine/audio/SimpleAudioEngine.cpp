/*
 * Keeps the state a sound device would have and logs each request, without producing sound. A play
 * or preload request first asks isAudible whether the file can be found, then takes _mutex, passes
 * an AudioEvent to record and, for a play, updates the music fields or the table of looping
 * effects. Calls that pause, resume or stop sound derive heard from the state before they change
 * it, so the journal tells whether the request had an effect. Lookup results have their own cache
 * and mutex, and that mutex is released before _mutex is taken.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include <algorithm>

#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Written as a negated test because comparisons with NaN are false: a plain volume < 0 check would
// let NaN through std::min. -0.5 becomes 0 and 1.5 becomes 1.
float clampVolume(float volume) {
    if (!(volume >= 0.0f)) return 0.0f;  // NaN included
    return std::min(volume, 1.0f);
}

AudioEvent makeEvent(AudioEvent::Kind kind, const std::string& file = std::string(), unsigned id = 0) {
    AudioEvent event;
    event.kind = kind;
    event.file = file;
    event.id = id;
    return event;
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    static SimpleAudioEngine* instance = new SimpleAudioEngine();
    return instance;
}

// Remembers whether a name was found, per generation of the file lookup. Misses are remembered as
// well, so a missing file is not searched for on each request. An empty name is silent without a
// lookup.
bool SimpleAudioEngine::isAudible(const std::string& file) const {
    if (file.empty()) return false;
    const std::uint64_t generation = FileUtils::getInstance().generation();
    {
        std::lock_guard<std::mutex> lock(_audibleMutex);
        if (generation != _audibleGeneration) {
            _audible.clear();
            _audibleGeneration = generation;
        }
        auto it = _audible.find(file);
        if (it != _audible.end()) return it->second;
    }
    const bool found = !FileUtils::getInstance().fullPathForFilename(file).empty();
    // The mutex was free during the search, so another thread may have moved the table to another
    // generation; the answer is then returned but not stored. If the same name was stored
    // meanwhile, emplace keeps that entry.
    std::lock_guard<std::mutex> lock(_audibleMutex);
    if (generation == _audibleGeneration) _audible.emplace(file, found);
    return found;
}

void SimpleAudioEngine::record(AudioEvent event) {
    // A full journal drops its oldest quarter in one go: of 4096 entries 1024 go, 3072 remain and
    // the new event makes 3073. Erasing at the front shifts the rest, so this is done once per
    // 1024 events rather than for each one.
    if (_journal.size() >= kJournalLimit) _journal.erase(_journal.begin(), _journal.begin() + kJournalLimit / 4);
    _journal.push_back(std::move(event));
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& file) {
    // The lookup comes before the lock, so a file search does not block other callers of the
    // engine.
    bool audible = isAudible(file);
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::PreloadMusic, file);
    event.heard = audible;
    record(std::move(event));
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    bool audible = isAudible(file);
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::PlayMusic, file);
    event.loop = loop;
    event.heard = audible;
    event.volume = _musicVolume;
    record(std::move(event));
    // A device stops the old track even when the new one cannot be opened.
    _music = audible ? file : std::string();
    _musicPlaying = audible;
    _musicPaused = false;
    _musicLoop = audible && loop;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    std::lock_guard<std::mutex> lock(_mutex);
    // The event takes its name and heard flag from the current track, so it has to be built before
    // the fields below are cleared.
    AudioEvent event = makeEvent(AudioEvent::Kind::StopMusic, _music);
    event.releaseData = releaseData;
    event.heard = _musicPlaying || _musicPaused;
    record(std::move(event));
    _music.clear();
    _musicPlaying = false;
    _musicPaused = false;
    _musicLoop = false;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::PauseMusic, _music);
    event.heard = _musicPlaying;
    record(std::move(event));
    // Playing and paused are never both true. Pausing while nothing plays changes nothing, so a
    // later resume cannot start a stopped track.
    if (_musicPlaying) {
        _musicPlaying = false;
        _musicPaused = true;
    }
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::ResumeMusic, _music);
    event.heard = _musicPaused;
    record(std::move(event));
    if (_musicPaused) {
        _musicPaused = false;
        _musicPlaying = true;
    }
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicPlaying;
}

bool SimpleAudioEngine::isBackgroundMusicPaused() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicPaused;
}

bool SimpleAudioEngine::isBackgroundMusicLooping() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicLoop;
}

std::string SimpleAudioEngine::getCurrentBackgroundMusic() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _music;
}

float SimpleAudioEngine::getBackgroundMusicVolume() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _musicVolume;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(_mutex);
    _musicVolume = clampVolume(volume);
    AudioEvent event = makeEvent(AudioEvent::Kind::MusicVolume);
    event.volume = _musicVolume;
    event.heard = true;
    record(std::move(event));
}

unsigned SimpleAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    bool audible = isAudible(file);
    std::lock_guard<std::mutex> lock(_mutex);
    // Only an audible effect uses up an id: a first found file gets 1, a missing one 0, the next
    // found one 2. getEffectState relies on this to tell issued ids from unknown ones.
    unsigned id = audible ? _nextId++ : 0;
    AudioEvent event = makeEvent(AudioEvent::Kind::PlayEffect, file, id);
    event.loop = loop;
    event.pitch = pitch;
    event.pan = pan;
    event.gain = gain;
    event.volume = _effectsVolume;
    event.heard = audible;
    record(std::move(event));
    // Only loops enter the table. Pausing or stopping the id of a one-shot therefore finds no
    // entry and logs an empty name with heard = false.
    if (audible && loop) _effects[id] = Effect{file, false};
    return id;
}

void SimpleAudioEngine::pauseEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _effects.find(id);
    bool heard = it != _effects.end() && !it->second.paused;
    AudioEvent event = makeEvent(AudioEvent::Kind::PauseEffect, it != _effects.end() ? it->second.file : "", id);
    event.heard = heard;
    record(std::move(event));
    // heard implies that the lookup found an entry, so the iterator can be dereferenced here.
    if (heard) it->second.paused = true;
}

void SimpleAudioEngine::resumeEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _effects.find(id);
    bool heard = it != _effects.end() && it->second.paused;
    AudioEvent event = makeEvent(AudioEvent::Kind::ResumeEffect, it != _effects.end() ? it->second.file : "", id);
    event.heard = heard;
    record(std::move(event));
    if (heard) it->second.paused = false;
}

void SimpleAudioEngine::stopEffect(unsigned id) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _effects.find(id);
    AudioEvent event = makeEvent(AudioEvent::Kind::StopEffect, it != _effects.end() ? it->second.file : "", id);
    event.heard = it != _effects.end();
    record(std::move(event));
    if (it != _effects.end()) _effects.erase(it);
}

void SimpleAudioEngine::pauseAllEffects() {
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::PauseAllEffects);
    for (auto& entry : _effects) {
        // The old flag is read before it is overwritten; heard ends up true if at least one loop
        // was still playing.
        event.heard = event.heard || !entry.second.paused;
        entry.second.paused = true;
    }
    record(std::move(event));
}

void SimpleAudioEngine::resumeAllEffects() {
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::ResumeAllEffects);
    for (auto& entry : _effects) {
        event.heard = event.heard || entry.second.paused;
        entry.second.paused = false;
    }
    record(std::move(event));
}

void SimpleAudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::StopAllEffects);
    event.heard = !_effects.empty();
    _effects.clear();
    record(std::move(event));
}

void SimpleAudioEngine::preloadEffect(const std::string& file) {
    bool audible = isAudible(file);
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::PreloadEffect, file);
    event.heard = audible;
    record(std::move(event));
}

void SimpleAudioEngine::unloadEffect(const std::string& file) {
    std::lock_guard<std::mutex> lock(_mutex);
    AudioEvent event = makeEvent(AudioEvent::Kind::UnloadEffect, file);
    // Unloading stops every instance of the file, as on a device.
    for (auto it = _effects.begin(); it != _effects.end();) {
        // Names are compared as they were given to playEffect, so two spellings of one path count
        // as different files. erase returns the next entry, which keeps the walk valid.
        if (it->second.file == file) {
            event.heard = true;
            it = _effects.erase(it);
        } else {
            ++it;
        }
    }
    record(std::move(event));
}

SimpleAudioEngine::EffectState SimpleAudioEngine::getEffectState(unsigned id) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _effects.find(id);
    if (it != _effects.end()) return it->second.paused ? EffectState::Paused : EffectState::Playing;
    // An issued id without an entry belongs to a one-shot or to a loop that was stopped, unloaded
    // or cleared. With _nextId at 3, id 2 gives Stopped and id 3 gives Unknown.
    if (id != 0 && id < _nextId) return EffectState::Stopped;
    return EffectState::Unknown;
}

std::size_t SimpleAudioEngine::activeEffectCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _effects.size();
}

float SimpleAudioEngine::getEffectsVolume() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _effectsVolume;
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(_mutex);
    _effectsVolume = clampVolume(volume);
    AudioEvent event = makeEvent(AudioEvent::Kind::EffectsVolume);
    event.volume = _effectsVolume;
    event.heard = true;
    record(std::move(event));
}

std::vector<AudioEvent> SimpleAudioEngine::journal() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // The copy is made under the lock, so the caller can walk it while new events arrive.
    return _journal;
}

std::vector<AudioEvent> SimpleAudioEngine::journal(AudioEvent::Kind kind) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<AudioEvent> out;
    for (const AudioEvent& event : _journal)
        if (event.kind == kind) out.push_back(event);
    return out;
}

void SimpleAudioEngine::clearJournal() {
    std::lock_guard<std::mutex> lock(_mutex);
    _journal.clear();
}

void SimpleAudioEngine::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    _music.clear();
    _musicPlaying = false;
    _musicPaused = false;
    _musicLoop = false;
    _musicVolume = 1.0f;
    _effectsVolume = 1.0f;
    _effects.clear();
    _journal.clear();
    // The one place that holds both mutexes. isAudible takes _audibleMutex alone, and its callers
    // take _mutex only after it returns, so the opposite order does not occur and the two cannot
    // deadlock.
    std::lock_guard<std::mutex> names(_audibleMutex);
    _audible.clear();
}

}  // namespace engine
