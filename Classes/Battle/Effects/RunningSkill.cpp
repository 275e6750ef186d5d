/*
 * Advances a skill by counting ticks. setupWithProp takes over the row and turns its timed lists
 * into entries with ready-read frames, then tick walks the start, running and end phases on one
 * shared counter. Only the start phase plays content here: playStartFrame compares the cached
 * frames with the counter and ends with playImpulses. Set-up zeroes the three phase lengths, so
 * the frame counts have to be set after it.
 */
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
    // 2 stands for the mirror side, 0 for the normal side or no owner.
    _host = owner && owner->getIsMirror() ? 2 : 0;
    _attackerId = owner ? owner->getBrainID() : -1;
    _frameCounter = 0.0f;
    _phase = PHASE_START;
    // The timed sounds below point into this member, so the row is stored before they are built
    // and must not change afterwards.
    _row = std::move(row);
    _startFrameCount = 0.0f;
    _runningFrameCount = 0.0f;
    _endFrameCount = 0.0f;
    if (owner) {
        for (const engine::Variant& desc : engine::lookup(_row, "LocalVFX").asList())
            owner->generateLocalSkillVfx(desc.asMap());
    }
    if (_row.count("WorldVFX")) _worldVfx = engine::lookup(_row, "WorldVFX").asList();
    // The start phase looks at these every frame: read them once.
    const engine::VariantList& sounds = engine::lookup(_row, "SkillSFXArray").asList();
    _sounds = timedEntries(sounds, "AppearFrame", sounds.size());
    _worldVfxFrames = timedEntries(_worldVfx, "AppearFrame", _worldVfx.size());
    _hasImpulses = _row.count("ImpulseArray") != 0;
    _impulses.clear();
    for (const engine::Variant& entry : engine::lookup(_row, "ImpulseArray").asList()) {
        const engine::VariantMap& impulse = entry.asMap();
        _impulses.push_back(
            {engine::lookup(impulse, "StartImpulseFrame").asInt(), engine::lookup(impulse, "PlayImpulseFrame").asInt(),
             engine::lookup(impulse, "ForwardSpeed").asFloat(), engine::lookup(impulse, "UpSpeed").asFloat()});
    }
}

std::vector<RunningSkill::TimedEntry> RunningSkill::timedEntries(const engine::VariantList& list, const char* frameKey,
                                                                 std::size_t count) {
    std::vector<TimedEntry> entries;
    entries.reserve(count);
    // Bounded by the list as well, so a count larger than the list cannot read past its end.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        const engine::VariantMap& entry = list[i].asMap();
        // Stores the address of the map, not a copy: the list must outlive the entries.
        entries.push_back({engine::lookup(entry, frameKey).asInt(), &entry});
    }
    return entries;
}

void RunningSkill::tick(float) {
    switch (_phase) {
        case PHASE_START:
            // Content plays before the length check, so the tick that leaves the phase still plays
            // its frame: with a start count of 3, frames 0 to 4 are played.
            playStartFrame();
            if (_frameCounter > _startFrameCount) {
                // The increment at the bottom still follows this reset, so the next phase begins
                // at 1: a running count of 3 sees 1, 2, 3, 4 and leaves on its fourth tick.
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
    // Runs after the phase work, so code that reads the counter after this method sees the frame
    // just played plus 1.
    _frameCounter += 1.0f;
}

void RunningSkill::playStartFrame() {
    using engine::lookup;
    // The counter moves in whole steps, so an exact match plays each entry once; a negative frame
    // never matches.
    const int frame = static_cast<int>(_frameCounter);
    for (const TimedEntry& sound : _sounds) {
        if (sound.frame != frame) continue;
        const std::string file = TableFileName::checked(lookup(*sound.entry, "SfxName").asString(), "skill sound");
        if (!file.empty()) SoundController::getInstance()->playSound(file);
    }

    Character* character = _ownerBrain ? _ownerBrain->getCharacter() : nullptr;
    GameLayer* world = character ? character->getGameLayer() : nullptr;
    if (world) {
        for (const TimedEntry& effect : _worldVfxFrames) {
            if (effect.frame != frame) continue;
            world->generateWorldVFX(lookup(*effect.entry, "VfxDesc").asMap(), character->getPosition(), 0.0f,
                                    lookup(*effect.entry, "ZPosition").asInt(), _ownerBrain->getIsMirror());
        }
    }
    playImpulses();
}

void RunningSkill::playImpulses() {
    if (!_hasImpulses || !_ownerBrain || !_ownerBrain->getCharacter()) return;
    Character* character = _ownerBrain->getCharacter();
    const int frame = static_cast<int>(_frameCounter);
    // The first active entry sets the velocity; the owner holds still
    // while none is active.
    for (const Impulse& impulse : _impulses) {
        // Both ends count: start 5 with length 3 is active on frames 5, 6, 7 and 8.
        if (impulse.start <= frame && frame <= impulse.start + impulse.length) {
            const float forward = _ownerBrain->getIsMirror() ? -impulse.forward : impulse.forward;
            character->setMove(b2Vec2(forward, impulse.up));
            return;
        }
        // Runs for every inactive entry passed on the way; a later active one overwrites the zero
        // within the same call.
        character->setMove(b2Vec2(0.0f, 0.0f));
    }
}

void RunningSkill::stopStartState() {
    if (_phase != PHASE_START) return;
    _phase = PHASE_RUNNING;
    // Called between ticks, this starts the running phase at 0, so it lasts one tick longer than
    // after the change made in tick.
    _frameCounter = 0.0f;
}

void RunningSkill::stopSkill() {
    if (_ownerBrain) _ownerBrain->removeRunningSkill(this);
    // Written after the removal call, which relies on removal being queued and the skill still
    // being alive here.
    _phase = PHASE_FINISHED;
}
