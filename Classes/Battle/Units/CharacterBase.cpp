#include "Battle/Units/CharacterBase.h"

#include "Battle/Units/GameFactory.h"
#include "PlayerManager/TableFileName.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrameCache.h"

using engine::VariantList;
using engine::VariantMap;

CharacterBase* CharacterBase::create() { return engine::createAndInit<CharacterBase>(); }

std::string CharacterBase::partClassName(const std::string& characterClassName) {
    static const std::map<std::string, std::string> kPartClasses{
        {"Character", "CharacterPart"},
        {"CharacterWarrior", "CharacterPartWarrior"},
        {"CharacterNinja", "CharacterPartNinja"},
        {"CharacterMage", "CharacterPartMage"},
        {"CharacterCrusherBack", "CharacterPartCrusherBack"},
        {"CharacterTeleport", "CharacterPartTeleport"},
        {"CharacterCrusherAttack", "CharacterPartCrusherAttack"},
    };
    auto it = kPartClasses.find(characterClassName);
    return it == kPartClasses.end() ? std::string() : it->second;
}

namespace {

// name + "_" + part in a buffer kept between calls: a fighter names some
// thirty stems while it is set up, and few fit a string's inline buffer.
const std::string& ownStem(const engine::Variant& name, const std::string& part) {
    thread_local std::string stem;
    // Copied in, not moved, so the buffer keeps its room.
    const std::string text = name.asString();
    stem.assign(text).append(1, '_').append(part);
    return stem;
}

}  // namespace

engine::Action* CharacterBase::buildOwnAnimation(const VariantMap& row, const std::string& key, bool loop) const {
    auto name = row.find(key);
    if (name == row.end()) return nullptr;
    return CharacterAnimation::create(ownStem(name->second, _realPartName), loop, CharacterAnimation::kFighterTag);
}

void CharacterBase::setupWithProp(const VariantMap& row, int, bool, int spawnIndex) {
    setScale(lookup(row, "CharacterScale").asFloat());
    _realPartName = lookup(row, "RealPartName").asString();
    const std::string idleName = lookup(row, "IdleAnimName").asString();
    const std::string sheet = TableFileName::checked(
        std::string(CharacterAnimation::firstPiece(idleName)) + "_" + _realPartName + ".plist", __func__);
    if (!sheet.empty()) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    _equipmentArray = lookup(row, "EquipmentArray").asList();

    for (const auto& state : CharacterAnimation::stateKeys()) {
        _animations[state.state] = buildOwnAnimation(row, state.key, state.loop);
        if (state.state != CharacterAnimation::kIdle || !_animations[state.state]) continue;
        // The idle frame 00 is the sprite's frame and gives it its content size.
        const std::string first = idleName + "_" + _realPartName + "_00.png";
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(first))
            setSpriteFrame(frame);
        else
            ENGINE_WARN("CharacterBase: no frame %s; the sprite has no frame", first.c_str());
    }
    if (const engine::Variant* spawnNames = engine::findValue(row, "SpawnAnimName")) {
        const VariantList& spawns = spawnNames->asList();
        if (spawnIndex >= 0 && static_cast<std::size_t>(spawnIndex) < spawns.size())
            _animations[CharacterAnimation::kSpawn] = CharacterAnimation::create(
                ownStem(spawns[spawnIndex], _realPartName), false, CharacterAnimation::kFighterTag);
        else
            ENGINE_WARN("CharacterBase: spawn index %d outside %zu spawn animations", spawnIndex, spawns.size());
    }
    if (const engine::Variant* skillNames = engine::findValue(row, "SkillAnimArray")) {
        for (const auto& [key, name] : skillNames->asMap())
            _skillAnimations[key] =
                CharacterAnimation::create(ownStem(name, _realPartName), false, CharacterAnimation::kFighterTag);
    }
    setupCharacterPart(row, _equipmentArray, spawnIndex);
    playIdleAnim();
}

void CharacterBase::setupCharacterPart(const VariantMap& row, VariantList& equipment, int spawnIndex) {
    const engine::Variant& className = lookup(row, "CharacterClassName");
    const std::string partClass = partClassName(className.asString());
    const VariantList& partNames = lookup(row, "PartDescArray").asList();
    if (partNames.empty()) return;
    if (partClass.empty()) {
        ENGINE_WARN("CharacterBase: class \"%s\" has no part class; %zu parts not made", className.asString().c_str(),
                    partNames.size());
        return;
    }
    const engine::Size& size = getContentSize();
    for (std::size_t i = 0; i < partNames.size(); ++i) {
        auto* part = dynamic_cast<CharacterPart*>(GameFactory::CreateClass(partClass));
        if (!part) continue;
        std::string skin;
        if (i < equipment.size())
            skin = equipment[i].asString();
        else
            ENGINE_WARN("CharacterBase: part %zu has no skin; read as empty", i);
        part->setupWithProp(row, partNames[i].asString(), skin, spawnIndex);
        part->setPosition(size.width / 2, size.height / 2);
        addChild(part);
        _parts.pushBack(part);
    }
}

void CharacterBase::tick(float) {}

void CharacterBase::setColor(const engine::Color3B& color) {
    for (CharacterPart* part : _parts) part->setColor(color);
}

engine::Action* CharacterBase::getSkillAnimation(const std::string& key) const {
    auto it = _skillAnimations.find(key);
    return it == _skillAnimations.end() ? nullptr : it->second.get();
}

void CharacterBase::playState(CharacterAnimation::State state) {
    CharacterAnimation::play(this, _animations[state].get(), CharacterAnimation::kFighterTag);
}

void CharacterBase::playSkillAnim(std::string& key) {
    CharacterAnimation::play(this, getSkillAnimation(key), CharacterAnimation::kFighterTag);
    for (CharacterPart* part : _parts) part->playSkillAnim(key);
}

void CharacterBase::playIdleAnim() {
    playState(CharacterAnimation::kIdle);
    forEachPart(&CharacterPart::playIdleAnim);
}
void CharacterBase::playBehitAnim() {
    playState(CharacterAnimation::kBehit);
    forEachPart(&CharacterPart::playBehitAnim);
}
void CharacterBase::playMagnetAnim() {
    playState(CharacterAnimation::kMagnet);
    forEachPart(&CharacterPart::playMagnetAnim);
}
void CharacterBase::playSpIdleAnim() {
    playState(CharacterAnimation::kSpecialIdle);
    forEachPart(&CharacterPart::playSpIdleAnim);
}
void CharacterBase::playWalkForwardAnim() {
    playState(CharacterAnimation::kWalkForward);
    forEachPart(&CharacterPart::playWalkForwardAnim);
}
void CharacterBase::playWalkBackwardAnim() {
    playState(CharacterAnimation::kWalkBackward);
    forEachPart(&CharacterPart::playWalkBackwardAnim);
}
void CharacterBase::playDeadEndAnim() {
    playState(CharacterAnimation::kDeadEnd);
    forEachPart(&CharacterPart::playDeadEndAnim);
}
void CharacterBase::playDeadRiseAnim() {
    playState(CharacterAnimation::kDeadRise);
    forEachPart(&CharacterPart::playDeadRiseAnim);
}
void CharacterBase::playDeadFallAnim() {
    playState(CharacterAnimation::kDeadFall);
    forEachPart(&CharacterPart::playDeadFallAnim);
}
void CharacterBase::playFloatRiseAnim() {
    playState(CharacterAnimation::kFloatRise);
    forEachPart(&CharacterPart::playFloatRiseAnim);
}
void CharacterBase::playFloatFloatAnim() {
    playState(CharacterAnimation::kFloatFloat);
    forEachPart(&CharacterPart::playFloatFloatAnim);
}
void CharacterBase::playFloatFallAnim() {
    playState(CharacterAnimation::kFloatFall);
    forEachPart(&CharacterPart::playFloatFallAnim);
}
void CharacterBase::playFloatEndAnim() {
    playState(CharacterAnimation::kFloatEnd);
    forEachPart(&CharacterPart::playFloatEndAnim);
}
void CharacterBase::playKnockbackRiseAnim() {
    playState(CharacterAnimation::kKnockbackRise);
    forEachPart(&CharacterPart::playKnockbackRiseAnim);
}
void CharacterBase::playKnockbackFallAnim() {
    playState(CharacterAnimation::kKnockbackFall);
    forEachPart(&CharacterPart::playKnockbackFallAnim);
}
void CharacterBase::playKnockbackEndAnim() {
    playState(CharacterAnimation::kKnockbackEnd);
    forEachPart(&CharacterPart::playKnockbackEndAnim);
}
void CharacterBase::playFreezeAnim() {
    playState(CharacterAnimation::kFreeze);
    forEachPart(&CharacterPart::playFreezeAnim);
}

int CharacterBase::getBehitAnimFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kBehit].get());
}
int CharacterBase::getDeadEndAnimFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kDeadEnd].get());
}
int CharacterBase::getIdleAnimFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kIdle].get());
}
int CharacterBase::getSpIdleAnimFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kSpecialIdle].get());
}
int CharacterBase::getSpawnAnimFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kSpawn].get());
}
int CharacterBase::getFloatEndFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kFloatEnd].get());
}
int CharacterBase::getKnockbackEndFrameCount() {
    return CharacterAnimation::frameCount(_animations[CharacterAnimation::kKnockbackEnd].get());
}
int CharacterBase::getSkillAnimFrameCount(std::string& key) {
    return CharacterAnimation::frameCount(getSkillAnimation(key));
}
