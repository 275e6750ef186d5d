// The steps the fighter kinds share: the skill launch, the attack opening
// and close, the screen numbers W and F, and the check of the skill indices
// they read from their rows.

#include <string>

#include "Battle/Effects/RunningSkill.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kFloorHeight = 103.0f;
constexpr float kTabletFloorHeight = 136.0f;

}  // namespace

float Brain::windowWidth() { return engine::Director::getInstance()->getWinSize().width; }

float Brain::floorHeight() {
    return engine::Director::getInstance()->getTargetPlatform() == engine::kTargetPlatformTablet ? kTabletFloorHeight
                                                                                                 : kFloorHeight;
}

// Creates the skill, sets it up and adds it to the running list. On a bad index or class name it
// returns null and leaves the attack state alone, so the caller decides what follows. The start
// frame count is also left to the caller.
RunningSkill* Brain::startSkill(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _skillList.size()) {
        ENGINE_WARN("fighter %d: skill %d outside its %zu skills, no skill runs", _animalID, index, _skillList.size());
        return nullptr;
    }
    const engine::VariantMap& row = _skillList[static_cast<std::size_t>(index)].asMap();
    const std::string className = engine::lookup(row, "SkillClass").asString();
    auto* skill = dynamic_cast<RunningSkill*>(GameFactory::CreateClass(className));
    if (!skill) {
        ENGINE_WARN("fighter %d: skill class \"%s\" makes no skill; the attack goes on without it", _animalID,
                    className.c_str());
        return nullptr;
    }
    skill->setupWithProp(row, this);
    addRunningSkill(skill);
    return skill;
}

// Gives the plain animation count, which callers double for a duration, and 0 without a character
// or for an index outside the list.
int Brain::skillAnimFrameCount(int index) {
    if (!_character || index < 0 || static_cast<std::size_t>(index) >= _skillList.size()) return 0;
    std::string key = engine::lookup(_skillList[static_cast<std::size_t>(index)].asMap(), "SkillAnimKey").asString();
    return _character->getSkillAnimFrameCount(key);
}

void Brain::launchSkill(int index) {
    if (_character && index >= 0 && static_cast<std::size_t>(index) < _skillList.size()) {
        std::string key =
            engine::lookup(_skillList[static_cast<std::size_t>(index)].asMap(), "SkillAnimKey").asString();
        _character->playSkillAnim(key);
    }
    // 24 animation frames make 48 attack frames. A bad index makes 0, and startSkill below then
    // logs the warning.
    _attackFrames = 2 * skillAnimFrameCount(index);
    if (RunningSkill* skill = startSkill(index)) skill->setStartFrameCount(_attackFrames);
}

// Counterpart of closeAttack, which undoes the raised z order and the hidden health display, so an
// attack opened here has to end there.
void Brain::openAttack() {
    upToActionZ();
    hideHealth();
    changeStateVfx("Attack");
    _currentBrainState = BRAIN_STATE_ATTACK;
    // A rage attack is paid with rage, not with the trigger's points.
    if (_currentSkill != _rageSkillID) {
        if (BehaviourTrigger* trigger = getBehaviourTrigger()) trigger->setTriggerUsed();
    }
}

void Brain::closeAttack() {
    backToOriginZ();
    showHealth();
    // Done before the retreat begins, so the attack's skills do not run on into it.
    stopAllSkill();
    startRetreatState();
}

void Brain::abandonAttack() {
    // Lets skill and bullet code report a failure at any time: outside the Attack state the call
    // changes nothing and starts no retreat.
    if (_currentBrainState != BRAIN_STATE_ATTACK) return;
    closeAttack();
}

// With 4 skills an index of 7 is replaced by _currentSkill as it stands at the time of the call; a
// caller that stores the result does not follow later changes. The replacement itself is not
// checked here, but startSkill checks the index again.
int Brain::checkedSkillIndex(int index, const char* key) {
    if (index >= 0 && static_cast<std::size_t>(index) < _skillList.size()) return index;
    ENGINE_WARN("fighter %d: %s %d outside its %zu skills; the current skill %d is used", _animalID, key, index,
                _skillList.size(), _currentSkill);
    return _currentSkill;
}
