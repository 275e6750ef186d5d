#include "Battle/Scene/BattleMode.h"

#include "Battle/Scene/BattleModeRecords.h"

BattleMode currentBattleMode() {
    if (battle_records::isAdventureRunning()) return BattleMode::Adventure;
    if (battle_records::isDualRunning()) return BattleMode::Dual;
    if (battle_records::isRiftRunning()) return BattleMode::Rift;
    if (battle_records::isChallengeRunning()) return BattleMode::Challenge;
    return BattleMode::None;
}
