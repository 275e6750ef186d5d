#include "Battle/Effects/RunningSkill.h"

#include <string>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Core/SoundController.h"
#include "PlayerManager/TableFileName.h"

RunningSkill* RunningSkill::create() { return engine::createAndInit<RunningSkill>(); }

void RunningSkill::setupWithProp(engine::VariantMap row, Brain* owner) {
    _ownerBrain = owner;
    _host = owner && owner->getIsMirror() ? 2 : 0;
    _attackerId = owner ? owner->getBrainID() : -1;
    _frameCounter = 0.0f;
    _phase = PHASE_START;
    _row = std::move(row);
    _startFrameCount = 0.0f;
    _runningFrameCount = 0.0f;
    _endFrameCount = 0.0f;
    if (owner) {
        for (const engine::Variant& desc : engine::lookup(_row, "LocalVFX").asList())
            owner->generateLocalSkillVfx(desc.asMap());
    }
    if (_row.count("WorldVFX")) _worldVfx = engine::lookup(_row, "WorldVFX").asList();
}

void RunningSkill::tick(float) {
    switch (_phase) {
        case PHASE_START:
            playStartFrame();
            if (_frameCounter > _startFrameCount) {
                _frameCounter = 0.0f;
                _phase = PHASE_RUNNING;
            }
            break;
        case PHASE_RUNNING:
            if (_frameCounter > _runningFrameCount) {
                _frameCounter = 0.0f;
                _phase = PHASE_END;
            }
            break;
        case PHASE_END:
            if (_frameCounter > _endFrameCount) {
                _frameCounter = 0.0f;
                _phase = PHASE_FINISHED;
                if (_ownerBrain) _ownerBrain->removeRunningSkill(this);
            }
            break;
        default:
            break;
    }
    _frameCounter += 1.0f;
}

void RunningSkill::playStartFrame() {
    using engine::lookup;
    const int frame = static_cast<int>(_frameCounter);
    for (const engine::Variant& entry : lookup(_row, "SkillSFXArray").asList()) {
        const engine::VariantMap& sound = entry.asMap();
        if (lookup(sound, "AppearFrame").asInt() != frame) continue;
        const std::string file = TableFileName::checked(lookup(sound, "SfxName").asString(), "skill sound");
        if (!file.empty()) SoundController::getInstance()->playSound(file);
    }

    Character* character = _ownerBrain ? _ownerBrain->getCharacter() : nullptr;
    GameLayer* world = character ? character->getGameLayer() : nullptr;
    if (world) {
        for (const engine::Variant& entry : _worldVfx) {
            const engine::VariantMap& effect = entry.asMap();
            if (lookup(effect, "AppearFrame").asInt() != frame) continue;
            world->generateWorldVFX(lookup(effect, "VfxDesc").asMap(), character->getPosition(), 0.0f,
                                    lookup(effect, "ZPosition").asInt(), _ownerBrain->getIsMirror());
        }
    }
    playImpulses();
}

void RunningSkill::playImpulses() {
    using engine::lookup;
    if (!_row.count("ImpulseArray") || !_ownerBrain || !_ownerBrain->getCharacter()) return;
    Character* character = _ownerBrain->getCharacter();
    const int frame = static_cast<int>(_frameCounter);
    // The first active entry sets the velocity; the owner holds still
    // while none is active.
    for (const engine::Variant& entry : lookup(_row, "ImpulseArray").asList()) {
        const engine::VariantMap& impulse = entry.asMap();
        const int start = lookup(impulse, "StartImpulseFrame").asInt();
        const int length = lookup(impulse, "PlayImpulseFrame").asInt();
        if (start <= frame && frame <= start + length) {
            float forward = lookup(impulse, "ForwardSpeed").asFloat();
            if (_ownerBrain->getIsMirror()) forward = -forward;
            character->setMove(b2Vec2(forward, lookup(impulse, "UpSpeed").asFloat()));
            return;
        }
        character->setMove(b2Vec2(0.0f, 0.0f));
    }
}

void RunningSkill::stopStartState() {
    if (_phase != PHASE_START) return;
    _phase = PHASE_RUNNING;
    _frameCounter = 0.0f;
}

void RunningSkill::stopSkill() {
    if (_ownerBrain) _ownerBrain->removeRunningSkill(this);
    _phase = PHASE_FINISHED;
}
