/*
 * Counts down turn ends and gives derived buffs the lookup for values that depend on the sender.
 * Set-up stores the count, effects and sound; each turnEnd uses them and, once the count runs out,
 * stops the buff and asks for its removal.
 */
#include "Battle/Effects/TurnBuff.h"

#include "Battle/Units/Brain.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/TableFileName.h"

TurnBuff* TurnBuff::create() { return engine::createAndInit<TurnBuff>(); }

void TurnBuff::setupWithProp(engine::VariantMap& row) {
    using engine::lookup;
    AttributeBuff::setupWithProp(row);
    _remainingTurnCount = lookup(row, "MaxTurnCount").asInt();
    _turnVfx = lookup(row, "TurnVfxArray").asList();
    // Only plain file names reach the sound player.
    const std::string& sound = lookup(row, "TurnEndSfxName").asString();
    _turnEndSfxName = sound.empty() ? std::string() : TableFileName::checked(sound, "buff turn-end sound");
}

void TurnBuff::turnEnd() {
    // With a count of 2 the first call leaves 1 and the buff stays; the second leaves 0 and ends
    // it. A count of 0 also ends at the first call.
    --_remainingTurnCount;
    if (!_turnEndSfxName.empty()) SoundController::getInstance()->playSound(_turnEndSfxName);
    if (_targetBrain) {
        // Played out on their own: not registered with the buff.
        for (const engine::Variant& desc : _turnVfx) _targetBrain->generateLocalBuffVfx(desc.asMap());
    }
    if (_remainingTurnCount >= 1) return;
    stopBuffEffect();
    if (_targetBrain) _targetBrain->removeBuff(this);
}

float TurnBuff::senderSkillValue(const engine::VariantMap& row, const char* key) const {
    Brain* sender = getSenderBrain();
    // A result of 0 leaves a bonus that subtracts this value unchanged.
    if (!sender) return 0.0f;
    const engine::VariantMap& ref = engine::lookup(row, key).asMap();
    return PlayerManager::getInstance()->getAnimalSkillNumber(
        sender->getAnimalID(), engine::lookup(ref, "CurveID").asInt(),
        sender->getSkillLevel(engine::lookup(ref, "SkillSlot").asInt()));
}
