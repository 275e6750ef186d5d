#pragma once
// The battle's running mode. The records are asked in this order and the
// first that runs decides: adventure, duel, rift, challenge.

enum class BattleMode {
    None,
    Adventure,
    Dual,
    Rift,
    Challenge,
};

BattleMode currentBattleMode();
