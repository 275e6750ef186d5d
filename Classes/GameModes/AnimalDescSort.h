#pragma once

#include "engine/base/Variant.h"

// The battle order of another player's team, shared by the duel and rift
// records: a bubble sort of animal descs into ascending (kind's "PositionID",
// life, armour, animal id), the life and armour from PlayerManager's formulas
// with the desc's level (from its experience), star, rarity, equipment and
// slot materials. Each pass walks the adjacent pairs from the back to the
// front and swaps a pair whose later entry is smaller; equal keys never swap,
// so identical entries keep their order.
class AnimalDescSort {
public:
    // With negativeIDsLast a desc whose animal id is negative counts as
    // larger than every desc with an id of 0 or more.
    static void bubbleSort(engine::VariantList& team, bool negativeIDsLast);
};
