// Combos and reach bonuses: each side's count of consecutive counted hits
// with its timer, the damage and rage bonus of the count's level, and the
// action points and grades of exact counts ("ComboBonus.plist").

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kComboFile = "ComboBonus.plist";
// Order matters: bonusTable and reachTable return indices into this array, and _comboTables is
// filled in the same order, so entries 0 and 1 are the level tables and 2 and 3 the reach tables.
constexpr const char* kTableKeys[4] = {"NormalBonus", "MirrorBonus", "NormalReachBonus", "MirrorReachBonus"};
constexpr float kMirrorComboWait = 1.5f;
constexpr int kComboLengthDatum = 22;

int bonusTable(bool isMirror) { return isMirror ? 1 : 0; }
int reachTable(bool isMirror) { return isMirror ? 3 : 2; }

}  // namespace

void GameLayer::setupCombo() {
    const engine::VariantMap& file = DataManager::getInstance()->getDictionaryByFileName(kComboFile);
    for (int i = 0; i < 4; ++i) {
        _comboTables[i] = engine::lookup(file, kTableKeys[i]).asList();
        // Without rows the side's combos give no bonus.
        if (i < 2 && _comboTables[i].empty())
            ENGINE_WARN("battle world: %s has no \"%s\" rows; that side's combo bonus is 0", kComboFile, kTableKeys[i]);
    }
}

// The count goes up before the HUD and addReachBonus run, because both work with the new count.
// Each counted hit also restarts the side's timer at its full wait; the normal side's wait comes
// from the adventure's group value, the mirror side's is fixed.
void GameLayer::addCombo(bool isMirror) {
    int& count = isMirror ? _mirrorComboCount : _normalComboCount;
    ++count;
    if (isMirror)
        _mirrorComboTimer = kMirrorComboWait;
    else
        _normalComboTimer = AdventureManager::getInstance()->getGroupValue().comboWait;
    if (_hudLayer) _hudLayer->addCombo(isMirror, count);
    addReachBonus(isMirror);
}

void GameLayer::addReachBonus(bool isMirror) {
    if (TutorialManager::getInstance()->getIsTutorialRunning()) return;
    const int count = getCombo(isMirror);
    for (const engine::Variant& entry : _comboTables[reachTable(isMirror)]) {
        const engine::VariantMap& row = entry.asMap();
        // Only an exact match pays: a row with ComboCount 10 pays on the tenth hit and not on the
        // eleventh. If two rows share a count, the first one wins because of the return below.
        if (engine::lookup(row, "ComboCount").asInt() != count) continue;
        if (row.count("ActionPointIncrease"))
            addActionPoint(static_cast<float>(engine::lookup(row, "ActionPointIncrease").asInt()), isMirror);
        if (row.count("ComboGrade") && _hudLayer)
            _hudLayer->showComboGrade(engine::lookup(row, "ComboGrade").asInt(), isMirror);
        return;
    }
}

void GameLayer::stopCombo(bool isMirror) {
    if (isMirror) {
        _mirrorComboCount = 0;
    } else {
        // The finished length must be reported before the count is zeroed. Only the normal side is
        // recorded; the mirror side's count is simply dropped.
        if (AdventureManager::getInstance()->getIsRunningAdventure())
            AdventureManager::getInstance()->updateCombo(_normalComboCount);
        DailyQuestManager::getInstance()->addBattleData(kComboLengthDatum, _normalComboCount);
        _normalComboCount = 0;
    }
    if (_hudLayer) _hudLayer->stopCombo(isMirror);
}

// Expects rows in ascending ComboCount, each count being the exclusive upper end of its row. With
// rows 5, 10 and 20, a count of 4 gives level 0, 5 gives level 1, 10 gives level 2, and 20 or more
// stays at level 2 through the last return.
int GameLayer::computeComboLevel(bool isMirror) const {
    const engine::VariantList& table = _comboTables[bonusTable(isMirror)];
    if (table.empty()) return 0;
    const int count = getCombo(isMirror);
    for (std::size_t i = 0; i < table.size(); ++i)
        if (engine::lookup(table[i].asMap(), "ComboCount").asInt() > count) return static_cast<int>(i);
    return static_cast<int>(table.size()) - 1;
}

// The pointer leads into _comboTables, so it must not be kept across another setupCombo. Null
// stands for a side without rows, which callers turn into a bonus of 0.
const engine::VariantMap* GameLayer::comboBonusRow(bool isMirror) {
    const engine::VariantList& table = _comboTables[bonusTable(isMirror)];
    if (table.empty()) return nullptr;
    return &table[static_cast<std::size_t>(computeComboLevel(isMirror))].asMap();
}

float GameLayer::getComboAttackBonus(bool isMirror) {
    const engine::VariantMap* row = comboBonusRow(isMirror);
    if (!row) return 0.0f;
    const float bonus = engine::lookup(*row, "AttackBonus").asFloat();
    // The adventure's attack rate scales the normal side alone; the mirror side gets the table
    // value as it is.
    if (isMirror) return bonus;
    return bonus * AdventureManager::getInstance()->getGroupValue().comboAttackRate;
}

float GameLayer::getComboRageBonus(bool isMirror) {
    const engine::VariantMap* row = comboBonusRow(isMirror);
    return row ? engine::lookup(*row, "RageBonus").asFloat() : 0.0f;
}

float GameLayer::getComboCritBonus(bool) { return 0.0f; }
