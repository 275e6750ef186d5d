#include "Battle/Units/CharacterPart.h"

#include <string_view>

#include "PlayerManager/TableFileName.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

using engine::VariantMap;

CharacterPart* CharacterPart::create() { return engine::createAndInit<CharacterPart>(); }

const std::string& CharacterPart::generatePartFullName(const std::string& animName, const std::string& equipment) {
    std::string& stem = _fullName;
    stem.clear();
    stem.append(animName).append(1, '_').append(_partName).append(1, '_').append(equipment);
    const std::string_view piece = CharacterAnimation::firstPiece(animName);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (_loadedSheet.valid && _loadedSheet.generation == frames->generation() && _loadedSheet.piece == piece &&
        _loadedSheet.partName == _partName && _loadedSheet.equipment == equipment)
        return stem;
    std::string name;
    name.reserve(piece.size() + _partName.size() + equipment.size() + 8);
    name.append(piece).append(1, '_').append(_partName).append(1, '_').append(equipment).append(".plist");
    const std::string sheet = TableFileName::checked(name, __func__);
    if (sheet.empty()) return stem;
    frames->addSpriteFramesWithFile(sheet);
    _loadedSheet.valid = frames->isSpriteFramesWithFileLoaded(sheet);
    if (_loadedSheet.valid) {
        _loadedSheet.piece.assign(piece);
        _loadedSheet.partName = _partName;
        _loadedSheet.equipment = equipment;
        _loadedSheet.generation = frames->generation();
    }
    return stem;
}

engine::Action* CharacterPart::buildPartAnimation(const VariantMap& row, const std::string& key,
                                                  const std::string& equipment, bool loop) {
    auto name = row.find(key);
    if (name == row.end()) return nullptr;
    return CharacterAnimation::create(generatePartFullName(name->second.asString(), equipment), loop,
                                      CharacterAnimation::kPartTag);
}

void CharacterPart::setupWithProp(const VariantMap& row, std::string partName, std::string equipment, int spawnIndex) {
    _partName = std::move(partName);
    for (const auto& state : CharacterAnimation::stateKeys())
        _animations[state.state] = buildPartAnimation(row, state.key, equipment, state.loop);
    if (const engine::Variant* spawnNames = engine::findValue(row, "SpawnAnimName")) {
        const engine::VariantList& spawns = spawnNames->asList();
        if (spawnIndex >= 0 && static_cast<std::size_t>(spawnIndex) < spawns.size())
            _animations[CharacterAnimation::kSpawn] = CharacterAnimation::create(
                generatePartFullName(spawns[spawnIndex].asString(), equipment), false, CharacterAnimation::kPartTag);
    }
    if (const engine::Variant* skillNames = engine::findValue(row, "SkillAnimArray")) {
        for (const auto& [key, name] : skillNames->asMap())
            _skillAnimations[key] = CharacterAnimation::create(generatePartFullName(name.asString(), equipment), false,
                                                               CharacterAnimation::kPartTag);
    }
    // Shown until the idle animation's first step.
    if (const engine::Variant* idle = engine::findValue(row, "IdleAnimName")) {
        const std::string first = idle->asString() + "_" + _partName + "_" + equipment + "_00.png";
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(first))
            setSpriteFrame(frame);
    }
    playIdleAnim();
}

engine::Action* CharacterPart::getSkillAnimation(const std::string& key) const {
    auto it = _skillAnimations.find(key);
    return it == _skillAnimations.end() ? nullptr : it->second.get();
}

void CharacterPart::playHitFlash() {
    setColor(engine::Color3B(255, 0, 0));
    _hitFlashOn = true;
    _hitFlashCount = 0;
}

void CharacterPart::tick(float) {
    if (!_hitFlashOn) return;
    if (_hitFlashCount++ >= 2) {
        setColor(engine::Color3B::white());
        _hitFlashOn = false;
    }
}

void CharacterPart::playState(CharacterAnimation::State state) {
    CharacterAnimation::play(this, _animations[state].get(), CharacterAnimation::kPartTag);
}

void CharacterPart::playSkillAnim(std::string& key) {
    CharacterAnimation::play(this, getSkillAnimation(key), CharacterAnimation::kPartTag);
}

void CharacterPart::playSpawnAnim() { playState(CharacterAnimation::kSpawn); }
void CharacterPart::playIdleAnim() { playState(CharacterAnimation::kIdle); }
void CharacterPart::playBehitAnim() { playState(CharacterAnimation::kBehit); }
void CharacterPart::playMagnetAnim() { playState(CharacterAnimation::kMagnet); }
void CharacterPart::playSpIdleAnim() { playState(CharacterAnimation::kSpecialIdle); }
void CharacterPart::playWalkForwardAnim() { playState(CharacterAnimation::kWalkForward); }
void CharacterPart::playWalkBackwardAnim() { playState(CharacterAnimation::kWalkBackward); }
void CharacterPart::playDeadEndAnim() { playState(CharacterAnimation::kDeadEnd); }
void CharacterPart::playDeadRiseAnim() { playState(CharacterAnimation::kDeadRise); }
void CharacterPart::playDeadFallAnim() { playState(CharacterAnimation::kDeadFall); }
void CharacterPart::playFloatRiseAnim() { playState(CharacterAnimation::kFloatRise); }
void CharacterPart::playFloatFloatAnim() { playState(CharacterAnimation::kFloatFloat); }
void CharacterPart::playFloatFallAnim() { playState(CharacterAnimation::kFloatFall); }
void CharacterPart::playFloatEndAnim() { playState(CharacterAnimation::kFloatEnd); }
void CharacterPart::playKnockbackRiseAnim() { playState(CharacterAnimation::kKnockbackRise); }
void CharacterPart::playKnockbackFallAnim() { playState(CharacterAnimation::kKnockbackFall); }
void CharacterPart::playKnockbackEndAnim() { playState(CharacterAnimation::kKnockbackEnd); }
void CharacterPart::playFreezeAnim() { playState(CharacterAnimation::kFreeze); }
