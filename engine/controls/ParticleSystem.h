#pragma once
// A particle emitter read from a particle file. Headless it emits nothing: it
// keeps the file name, the few settings the file gives (duration, total
// particles) and counts how often it was reset, so that screens that restart
// their effects can be checked.
//
// A file that cannot be found or read leaves an empty system that still works
// as a node (logged), so a layout that names a missing effect still builds.
// Main thread only.

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // Duration of a system that emits until stopped.
    static constexpr float kDurationInfinity = -1.0f;

    static ParticleSystem* create(const std::string& plistFile);
    // A system with no file, for layouts that set the file later.
    static ParticleSystem* create();

    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);

    const std::string& getFile() const { return _file; }
    // True when the file was found and read as a particle description.
    bool isLoaded() const { return _loaded; }

    // Restarts emission from the beginning.
    virtual void resetSystem();
    virtual void stopSystem();
    bool isActive() const { return _active; }
    int getResetCount() const { return _resetCount; }

    // Seconds of emission; kDurationInfinity emits until stopSystem.
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    int getTotalParticles() const { return _totalParticles; }
    void setTotalParticles(int count) { _totalParticles = count; }

    // The system removes itself from its parent (with clean-up) once a finite
    // emission has run its course.
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool value) { _autoRemoveOnFinish = value; }

    void update(float dt) override;

    ParticleSystem() = default;

private:
    std::string _file;
    bool _loaded = false;
    bool _active = true;
    int _resetCount = 0;
    float _duration = kDurationInfinity;
    float _elapsed = 0.0f;
    int _totalParticles = 0;
    bool _autoRemoveOnFinish = false;
};

}  // namespace engine
