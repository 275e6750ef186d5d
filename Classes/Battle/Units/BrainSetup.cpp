// The fighter's set-up: attributes, skill levels, the description row,
// equipment, sets, talent, slot materials, passive and defend skills.

#include <string>
#include <utility>
#include <vector>

#include "Battle/Effects/DefendSkill.h"
#include "Battle/Effects/Equipment.h"
#include "Battle/Effects/Material.h"
#include "Battle/Effects/Talent.h"
#include "Battle/Scene/HPBarSprite.h"
#include "Battle/Units/AttributeRow.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "Core/DataManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kEquipmentTable = "EquipmentList.plist";
constexpr const char* kEquipmentSetTable = "EquipmentSetList.plist";
constexpr const char* kMaterialTable = "MaterialList.plist";
constexpr const char* kTalentTable = "TalentList.plist";
// getSkillLevel answers this slot with the rage skill's level instead of looking in the list of
// ordinary levels.
constexpr int kRageSkillSlot = 99;
constexpr int kMaterialSlots = 4;

// The row at id, or null (logged) when the id lies outside the table.
const engine::VariantMap* rowAt(const engine::VariantList& table, int id, const char* tableName) {
    // With a table of 10 rows, ids 0 to 9 pass, while -1 and 10 are logged and give null, so
    // callers must test the result.
    if (id < 0 || static_cast<std::size_t>(id) >= table.size()) {
        ENGINE_WARN("fighter set-up: id %d outside %s, skipped", id, tableName);
        return nullptr;
    }
    // The pointer refers to the map that asMap() hands back by reference, not to a copy, so use it
    // no longer than the table stays unchanged.
    return &table[static_cast<std::size_t>(id)].asMap();
}

// Base attributes that the band formulas give; the other five start at 1.
constexpr const char* kFormulaFields[] = {"Damage",    "DamageRate", "Armor",    "ArmorRate",    "Block",
                                          "BlockRate", "Life",       "LifeRate", "CritDamage",   "CritRate",
                                          "ApRecover", "ApProvide",  "ApCost",   "BuffEvadeRate"};

// Each formula field's name as the formulas take it and its record index,
// found once rather than by name for every fighter.
struct FormulaField {
    std::string name;
    int index = -1;
};

// The static local is filled by the lambda on the first call, and later calls return the same
// vector, in the order of kFormulaFields.
const std::vector<FormulaField>& formulaFields() {
    static const std::vector<FormulaField> fields = [] {
        std::vector<FormulaField> found;
        const auto& names = CharacterAttribute::fieldNames();
        for (const char* name : kFormulaFields) {
            FormulaField field{name, -1};
            // A name without a match keeps index -1, and setupAttributeWithAnimalID passes the
            // index on untested, so every name in kFormulaFields must also be a name in
            // CharacterAttribute::fieldNames().
            for (int i = 0; i < CharacterAttribute::kFieldCount; ++i)
                if (field.name == names[static_cast<std::size_t>(i)]) field.index = i;
            found.push_back(std::move(field));
        }
        return found;
    }();
    return fields;
}

// A decrease rate is the share of a float or knockback taken away, so it
// lies in [0, 1]; one outside is logged and clamped (not a number reads 0).
// Below 0 every float a hit starts would be longer, up to one without end.
float shareFromRow(const engine::VariantMap& row, const char* key, int animalID) {
    const float rate = engine::lookup(row, key).asFloat();
    if (rate >= 0.0f && rate <= 1.0f) return rate;
    // Not a number fails both comparisons in the test above and this one too, so it ends at 0. A
    // rate of 1.5 gives 1 and -0.2 gives 0.
    const float share = rate > 1.0f ? 1.0f : 0.0f;
    ENGINE_WARN("fighter set-up: animal %d has %s %g outside [0, 1]; read as %g", animalID, key, rate, share);
    return share;
}

}  // namespace

// Run this before the talent, material and passive skill set-up: it assigns the base attributes,
// while those add to them, so a later call would wipe out their bonuses. It also sets _animalID,
// which the skill curve lookups and the warnings use.
void Brain::setupAttributeWithAnimalID(int animalId, int level, bool isMirror, int rare, int star) {
    _animalID = animalId;
    _animalRare = rare;
    const PlayerManager* player = PlayerManager::getInstance();
    for (const FormulaField& field : formulaFields()) {
        *_baseAttribute.field(field.index) = player->getAttribute(field.name, animalId, isMirror, level, rare, star);
    }
    _baseAttribute.RageIncreaseRate = 1.0f;
    _baseAttribute.FloatFrameRate = 1.0f;
    _baseAttribute.CritHitRate = 1.0f;
    _baseAttribute.BuffEffectRate = 1.0f;
    _baseAttribute.MoveSpeedRate = 1.0f;
}

// Levels are appended, so level0 to level3 become slots 0 to 3 only when the list starts empty.
// Call it once per fighter, and before anything that reads getSkillLevel.
void Brain::setupSkillLevel(int level0, int level1, int level2, int level3) {
    _skillLevels.push_back(level0);
    _skillLevels.push_back(level1);
    _skillLevels.push_back(level2);
    _skillLevels.push_back(level3);
}

void Brain::setupRageSkillLevel(int level) { _rageSkillLevel = level; }

int Brain::getSkillLevel(int slot) {
    // Tested ahead of the range check, which would otherwise turn this slot into level 0 for a
    // fighter with four levels.
    if (slot == kRageSkillSlot) return _rageSkillLevel;
    // A slot that names no skill reads level 0.
    if (slot < 0 || static_cast<std::size_t>(slot) >= _skillLevels.size()) return 0;
    return _skillLevels[static_cast<std::size_t>(slot)].asInt();
}

// Resets the battle counters and fills the fighter from its row. The animal ID, skill levels,
// mirror flag, character and triggers must be in place first, since they are read here. Without a
// character it still runs, but home is x 0 and no health bar or rage effect is attached.
void Brain::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    _isAlive = true;
    // Home is wherever the character stands at this moment, so it has to be placed before this
    // call.
    _homeX = _character ? _character->getPositionX() : 0.0f;

    _dropList.clear();
    _dropHealthList.clear();
    for (int i = 0; i < 3; ++i) {
        _dropFlags[i] = false;
        _healthDropFlags[i] = false;
    }
    _hitCount = 0;
    _enableFirstHit = false;
    _pendingPerfectStart = false;
    _bonusApValue = 0;
    _behitCount = 0;
    _attackCount = 0;
    _extraDropHealthAddRate = 0.0f;
    _perfectCounter = -1;
    _perfectFrame = -1;
    _firstHitCritRate = 0.0f;
    _ragePoint = 0;
    _rageAttack = false;

    _animalType = lookup(row, "AnimalType").asInt();
    _isBoss = lookup(row, "IsBoss").asBool();
    setupRageVfx(lookup(row, "RageVfx").asMap());

    _behitVfx = lookup(row, "BehitVfx").asMap();
    _stateVfx = lookup(row, "StateVfx").asMap();
    _addHealthVfxDesc = lookup(row, "AddHealthVfxDesc").asMap();
    _deadSfxName = lookup(row, "DeadSfxName").asString();
    _touchDownSfxName = lookup(row, "TouchDownSfxName").asString();
    _labelAppearOffset =
        engine::Vec2(lookup(row, "LabelAppearOffsetX").asFloat(), lookup(row, "LabelAppearOffsetY").asFloat());
    _retreatSpeed = lookup(row, "RetreatSpeed").asFloat();
    _rageRetreatRate = lookup(row, "RageRetreatRate").asFloat();
    _floatDecreaseRate = shareFromRow(row, "FloatDecreaseRate", _animalID);
    _knockbackDecreaseRate = shareFromRow(row, "KnockbackDecreaseRate", _animalID);

    _skillList = lookup(row, "SkillList").asList();
    _currentSkillID = lookup(row, "CurrentSkillID").asInt();
    // Skill 0 can be a real index, so a missing key must read -1. Read as 0, it would make a
    // gunner take skill 0 for its rage skill and fire one shot per attack.
    const engine::Variant* rageSkill = engine::findValue(row, "RageSkillID");
    _rageSkillID = rageSkill ? rageSkill->asInt() : -1;
    _currentSkill = _currentSkillID;

    const int coolDown = lookup(row, "MaxSkillCoolDown").asInt();
    if (_mainBehaviourTrigger) _mainBehaviourTrigger->setMaxSkillCoolDown(coolDown);
    if (_auxiBehaviorTrigger) _auxiBehaviorTrigger->setMaxSkillCoolDown(coolDown);
    _maxHomeWaitFrame = lookup(row, "MaxHomeWaitFrame").asInt();

    // Cleared first so that a row without the key leaves no text from an earlier set-up.
    _extraDropString.clear();
    if (const engine::Variant* drop = engine::findValue(row, "ExtraDropString")) {
        _extraDropString = drop->asString();
        _extraDropLabelID = lookup(row, "ExtraDropLabelID").asInt();
    }
    const engine::Variant* perfectDrop = engine::findValue(row, "PerfectExtraDropString");
    _perfectExtraDropString = perfectDrop ? perfectDrop->asString() : std::string();
    _extraHealthDrops.clear();
    if (const engine::Variant* healthDrops = engine::findValue(row, "ExtraHealthDropString")) {
        const std::string text = healthDrops->asString();
        std::size_t start = 0;
        // Splits at commas and skips empty parts. For "3,,12" start goes 0, 2, 3 and then 6, past
        // the size of 5, and the list gets 3 and 12. An empty text or a trailing comma adds
        // nothing.
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            if (comma > start) _extraHealthDrops.push_back(engine::parseLeadingInt(text.substr(start, comma - start)));
            start = comma + 1;
        }
        _extraDropLabelID = lookup(row, "ExtraDropLabelID").asInt();
    } else {
        _extraDropLabelID = 1;
    }
    // The rate comes from a curve read at the level of the slot the row names. Without the key it
    // stays at the 0 set above.
    if (const engine::Variant* healthRate = engine::findValue(row, "ExtraDropHealthRate")) {
        const engine::VariantMap& rate = healthRate->asMap();
        _extraDropHealthAddRate = PlayerManager::getInstance()->getAnimalSkillNumber(
            _animalID, lookup(rate, "CurveID").asInt(), getSkillLevel(lookup(rate, "SkillSlot").asInt()));
    }

    _deathVelocityForward = lookup(row, "DeathVeclocityForward").asFloat();
    _deathVelocityUp = lookup(row, "DeathVeclocityUp").asFloat();
    // A mirrored fighter faces the other way, so its forward death speed changes sign, 120
    // becoming -120. The scale is negated rather than set, which keeps its size but means that a
    // second call would turn the sprite back.
    if (_isMirror) {
        _deathVelocityForward = -_deathVelocityForward;
        if (_character) _character->setScaleX(-_character->getScaleX());
    }

    const engine::VariantMap& barDesc = lookup(row, "HPBarDesc").asMap();
    HPBarSprite* bar = HPBarSprite::create();
    // The order of the tests matters: a null bar is never initialised, and _healthBar is set only
    // for a bar that was initialised and has a character to hang on.
    if (bar && bar->initWithDic(barDesc) && _character) {
        _healthBar = bar;
        _character->addChild(bar);
        if (_isMirror) {
            bar->setPositionX(lookup(barDesc, "MirrorX").asFloat());
            // The bar is a child of the character, whose x scale was negated above. Its own flip
            // cancels that one, as -1 times -1 is 1, so the bar is not drawn reversed.
            bar->setScaleX(-bar->getScaleX());
        }
    }

    _isFlexibleActionPoint = lookup(row, "IsFlexibleActionPoint").asBool();
    startSpawnState();

    const engine::VariantList& weights = lookup(row, "TargetBrainWeight").asList();
    // A short list is padded with 0 and entries past the fifth are ignored: weights 3, 1 give 3,
    // 1, 0, 0, 0.
    for (std::size_t i = 0; i < 5; ++i) _targetBrainWeight[i] = i < weights.size() ? weights[i].asInt() : 0;
    _attackTriggerRate = lookup(row, "attackTriggerRate").asFloat();
}

// Turns an offset from the body into a point in the sprite's own coordinates, measured from the
// middle of its content box. With size 100 by 200, body offset (10, 20), y scale 2 and forward 5,
// up 0, the result is (60, 110), or (50, 110) when mirrored.
engine::Vec2 Brain::spriteEffectPoint(float forward, float up) const {
    if (!_character) return engine::Vec2(forward, up);
    const engine::Size& size = _character->getContentSize();
    // A sprite without a y scale (no "CharacterScale") keeps the offset as it is.
    const float scaleY = _character->getScaleY() != 0.0f ? _character->getScaleY() : 1.0f;
    // The body offset is divided by the scale because a child's position is scaled along with its
    // parent. The y scale serves both axes, since the x scale is negative on a mirrored fighter.
    const float bodyX = _isMirror ? -_character->getBodyOffsetX() : _character->getBodyOffsetX();
    return engine::Vec2(forward + size.width * 0.5f + bodyX / scaleY,
                        up + size.height * 0.5f + _character->getBodyOffsetY() / scaleY);
}

// Builds the looping rage effect as a hidden child of the character, ready to be shown later. The
// character needs its size, scale and body offset by now, as the position is worked out once,
// here.
void Brain::setupRageVfx(const engine::VariantMap& desc) {
    using engine::lookup;
    engine::Sprite* effect = engine::Sprite::create();
    if (!effect) return;
    engine::Animation* animation =
        engine::Animation::createWithNumberedFrames(lookup(desc, "VfxName").asString(), 1.0f / 30.0f);
    // Without frames there is nothing to repeat, so the sprite is attached with no action running.
    if (animation && animation->getFrameCount() > 0) {
        effect->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    effect->setPosition(spriteEffectPoint(lookup(desc, "OffsetForward").asFloat(), lookup(desc, "OffsetUp").asFloat()));
    effect->setVisible(false);
    if (_character) {
        _character->addChild(effect, lookup(desc, "OffsetZ").asInt());
        // Set only once the character has taken the sprite as a child, so with no character the
        // member is left as it was.
        _rageEffect = effect;
    }
}

// --- what the animal wears and has learned

void Brain::setupEquipment(engine::VariantMap row) {
    const std::string className = engine::lookup(row, "ClassName").asString();
    // The cast gives null both when the factory returns nothing and when the named class is not an
    // Equipment, so one test covers both cases.
    auto* effect = dynamic_cast<Equipment*>(GameFactory::CreateClass(className));
    if (!effect) {
        ENGINE_WARN("fighter set-up: equipment class \"%s\" skipped", className.c_str());
        return;
    }
    // The owner is set before the row is read, so the effect's set-up can already reach its brain.
    effect->setOwnerBrain(this);
    effect->setupWithProp(std::move(row));
    _equipments.pushBack(effect);
}

void Brain::setupEquipmentAttribute(int equipmentId) {
    const engine::VariantMap* row =
        rowAt(DataManager::getInstance()->getArrayByFileName(kEquipmentTable), equipmentId, kEquipmentTable);
    if (!row) return;
    setupEquipment(*row);
    // The id is kept whenever its row exists, even if setupEquipment skipped the class, and so
    // still goes into the search for sets.
    _equipmentIds.push_back(equipmentId);
}

// Works from the ids that setupEquipmentAttribute has gathered, so call it after the last single
// piece. Set effects join the same _equipments list but add no ids of their own.
void Brain::setupSetEquipments() {
    const engine::VariantList setIds = PlayerManager::getInstance()->computeEquipSetID(_equipmentIds);
    for (const engine::Variant& id : setIds) {
        // A negative id is passed over quietly here, where rowAt would log a warning for it.
        if (id.asInt() < 0) continue;
        const engine::VariantMap* row =
            rowAt(DataManager::getInstance()->getArrayByFileName(kEquipmentSetTable), id.asInt(), kEquipmentSetTable);
        if (row) setupEquipment(*row);
    }
}

// The talent table has two levels: list picks an inner list and index picks the row in it. The
// outer step has its own range check because rowAt returns a map, not a list.
void Brain::setupTalentAttribute(int list, int index) {
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName(kTalentTable);
    if (list < 0 || static_cast<std::size_t>(list) >= table.size()) {
        ENGINE_WARN("fighter set-up: talent list %d outside %s, skipped", list, kTalentTable);
        return;
    }
    const engine::VariantMap* row = rowAt(table[static_cast<std::size_t>(list)].asList(), index, kTalentTable);
    if (!row) return;
    const std::string className = engine::lookup(*row, "ClassName").asString();
    auto* talent = dynamic_cast<Talent*>(GameFactory::CreateClass(className));
    if (!talent) {
        ENGINE_WARN("fighter set-up: talent class \"%s\" skipped", className.c_str());
        return;
    }
    // _talent holds one reference of its own: the new talent is retained before the old one is
    // released and replaced.
    talent->retain();
    if (_talent) _talent->release();
    _talent = talent;
    talent->setOwnerBrain(this);
    talent->setupWithProp(*row);
    // The bonus is read only after setupWithProp has taken in the row, and it goes into the base
    // attributes, which must be set by then.
    AttributeRow::addWithoutBlock(_baseAttribute, talent->getTalentAttribute());
}

void Brain::setupSlotMatAttribute(int materialId, int slot, int count) {
    // Guards the index into _slotMaterials below: slots 0 to 3 pass.
    if (slot < 0 || slot >= kMaterialSlots) {
        ENGINE_WARN("fighter set-up: material slot %d skipped", slot);
        return;
    }
    const engine::VariantMap* row =
        rowAt(DataManager::getInstance()->getArrayByFileName(kMaterialTable), materialId, kMaterialTable);
    if (!row) return;
    const std::string className = engine::lookup(*row, "ClassName").asString();
    auto* material = dynamic_cast<Material*>(GameFactory::CreateClass(className));
    if (!material) {
        ENGINE_WARN("fighter set-up: material class \"%s\" skipped", className.c_str());
        return;
    }
    material->retain();
    if (_slotMaterials[slot]) _slotMaterials[slot]->release();
    _slotMaterials[slot] = material;
    material->setOwnerBrain(this);
    material->setupWithProp(*row);
    AttributeRow::addWithoutBlock(_baseAttribute, material->getMatAttribute(), static_cast<float>(count));
}

// Entry i of the list is paired with skill slot i, so the skill levels must be set first. Each
// entry maps attribute names to curve IDs, and the curve's number at that level is added to the
// base attribute.
void Brain::setupPassiveSkillAttribute(const engine::VariantList& list, int count) {
    const PlayerManager* player = PlayerManager::getInstance();
    for (int i = 0; i < count; ++i) {
        // Skills already applied stay: with 3 entries and a count of 4, three are added, then the
        // shortfall is logged.
        if (static_cast<std::size_t>(i) >= list.size()) {
            ENGINE_WARN("fighter set-up: animal %d has %zu passive skills for %d open slots", _animalID, list.size(),
                        count);
            return;
        }
        const int level = getSkillLevel(i);
        const engine::VariantMap& row = list[static_cast<std::size_t>(i)].asMap();
        for (const char* name : CharacterAttribute::fieldNames()) {
            // Attributes the entry does not name are left alone. A curve that yields 0.2 for a
            // field standing at 1 leaves 1.2.
            const engine::Variant* curve = engine::findValue(row, name);
            if (!curve) continue;
            *AttributeRow::field(_baseAttribute, name) +=
                player->getAnimalSkillNumber(_animalID, curve->asInt(), level);
        }
    }
}

void Brain::setupDefendSkill(const engine::VariantList& list) {
    for (const engine::Variant& entry : list) {
        const engine::VariantMap& desc = entry.asMap();
        const std::string className = engine::lookup(desc, "ClassName").asString();
        auto* skill = dynamic_cast<DefendSkill*>(GameFactory::CreateClass(className));
        if (!skill) {
            ENGINE_WARN("fighter set-up: defend skill class \"%s\" skipped", className.c_str());
            // One unknown class does not stop the entries after it.
            continue;
        }
        skill->setupWithDesc(desc, this);
        _defendSkills.pushBack(skill);
    }
}
