/*
 * Keeps only the clock of an effect: init() schedules update(), which adds up time until a finite
 * duration is reached and then turns the system inactive. resetSystem() starts that count again.
 */
#include "engine/controls/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Variant.h"
#include "engine/platform/PlistReader.h"

namespace engine {

ParticleSystem* ParticleSystem::create() { return createAndInit<ParticleSystem>(); }

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

bool ParticleSystem::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!init()) return false;
    _file = plistFile;
    VariantMap description = PlistReader::readMapFromFile(plistFile);
    if (description.empty()) {
        ENGINE_WARN("ParticleSystem: cannot read %s; the system stays empty", plistFile.c_str());
        _loaded = false;
        return true;
    }
    _loaded = true;
    _duration = lookup(description, "duration").asFloat();
    // Any negative value, say -3, becomes the exact constant that update() compares with.
    if (_duration < 0.0f) _duration = kDurationInfinity;
    _totalParticles = lookup(description, "maxParticles").asInt();
    return true;
}

void ParticleSystem::resetSystem() {
    ++_resetCount;
    _active = true;
    _elapsed = 0.0f;
}

// Automatic removal does not follow a stop, since update() returns early once inactive.
void ParticleSystem::stopSystem() { _active = false; }

void ParticleSystem::update(float dt) {
    if (!_active || _duration == kDurationInfinity) return;
    _elapsed += dt;
    // With a duration of 1 and ticks of 0.4, the third tick ends it.
    if (_elapsed < _duration) return;
    _active = false;
    // Kept last, because removal may release the final reference to this object.
    if (_autoRemoveOnFinish) removeFromParentAndCleanup(true);
}

}  // namespace engine
