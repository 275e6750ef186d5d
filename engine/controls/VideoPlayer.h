#pragma once
// Stand-in of the platform's video player: keeps the file and the settings
// and reports events to its listener. Nothing plays headless; tests raise the
// events a real player would send.
// Main thread only.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class VideoPlayer : public Node {
public:
    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static VideoPlayer* create();

    void setFileName(const std::string& file) { _fileName = file; }
    const std::string& getFileName() const { return _fileName; }
    void setURL(const std::string& url) { _url = url; }
    const std::string& getURL() const { return _url; }

    void setKeepAspectRatioEnabled(bool enabled) { _keepAspectRatio = enabled; }
    bool isKeepAspectRatioEnabled() const { return _keepAspectRatio; }
    void setFullScreenEnabled(bool enabled) { _fullScreen = enabled; }
    bool isFullScreenEnabled() const { return _fullScreen; }

    // Each reports its event (play: PLAYING, pause: PAUSED, resume: PLAYING,
    // stop: STOPPED) when it changes the state; play without a file does
    // nothing.
    void play();
    void pause();
    void resume();
    void stop();
    bool isPlaying() const { return _playing; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }
    // Reports an event as the platform would, updating the playing state
    // (COMPLETED and STOPPED end playback).
    void raiseEvent(EventType type);

    VideoPlayer() = default;

private:
    std::string _fileName;
    std::string _url;
    bool _keepAspectRatio = true;
    bool _fullScreen = false;
    bool _playing = false;
    Callback _callback;
};

}  // namespace engine
