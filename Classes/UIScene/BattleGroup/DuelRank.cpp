/*
 * Turns a zero-based rank into a badge by running the matching timeline on its own node.
 */
#include "UIScene/BattleGroup/DuelRank.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"

DuelRank* DuelRank::create() { return engine::createAndInit<DuelRank>(); }

const char* DuelRank::placeTimeline(int rank) {
    switch (rank) {
        case 0:
            return "arrange_1st";
        case 1:
            return "arrange_2nd";
        case 2:
            return "arrange_3rd";
        default:
            return "arrange_normal";
    }
}

void DuelRank::setupWithRank(int rank) {
    widgets::runTimeline(this, placeTimeline(rank));
    // The test mirrors the switch's default case, so the number is written just for
    // "arrange_normal": rank 3 reads 4.
    if (rank < 0 || rank > 2) LabelText::set(getChildByTag(kNumberTag), std::to_string(rank + 1));
}
