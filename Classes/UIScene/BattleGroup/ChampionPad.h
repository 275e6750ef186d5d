#pragma once
// A past season's champion on the league page: node 0 the nickname, node 1
// the champion's leader (the first "petlist" entry whose element 16 reads
// true; with none, node 1 keeps what it showed).
//
// Ownership as TeamConfigPad. Main thread only.

#include "UIScene/BattleGroup/TeamConfigPad.h"
#include "engine/base/Variant.h"

class ChampionPad : public TeamConfigPad {
public:
    enum Tag { kNameTag = 0 };
    static constexpr std::size_t kLeaderFlagIndex = 16;

    static ChampionPad* create();
    void setupWithChampionDesc(const engine::VariantMap& champion);
};
