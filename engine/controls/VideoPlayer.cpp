/*
 * Checks each playback request against the current state, then passes it to raiseEvent, which
 * updates the state before telling the listener.
 */
#include "engine/controls/VideoPlayer.h"

namespace engine {

VideoPlayer* VideoPlayer::create() { return createAndInit<VideoPlayer>(); }

void VideoPlayer::play() {
    if (_fileName.empty() && _url.empty()) return;
    if (_playing) return;
    raiseEvent(EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (!_playing) return;
    raiseEvent(EventType::PAUSED);
}

void VideoPlayer::resume() {
    if (_playing || (_fileName.empty() && _url.empty())) return;
    raiseEvent(EventType::PLAYING);
}

void VideoPlayer::stop() {
    if (!_playing) return;
    raiseEvent(EventType::STOPPED);
}

void VideoPlayer::raiseEvent(EventType type) {
    // PAUSED, STOPPED and COMPLETED all clear the flag.
    _playing = type == EventType::PLAYING;
    // The listener may remove the player; keep it alive for the call.
    RefPtr<VideoPlayer> self(this);
    if (_callback) {
        // A copy, so a listener that replaces the callback does not destroy the function while it
        // runs.
        Callback callback = _callback;
        callback(this, type);
    }
}

}  // namespace engine
