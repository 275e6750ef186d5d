#pragma once
// The motions and the crediting that boxes and gold share: the jump out of
// the dying fighter with the appear animation (then the flight starts at
// once), the jump to a display counter, and the record of the collected
// item in the running adventure or challenge.

#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"

namespace engine {
class Animation;
}
class LootItem;

class LootFlight {
public:
    static constexpr float kFlightHeight = 100.0f;

    // Jumps by the start and target offsets of the row (four draws, x
    // first); the appear animation, then startFinish, carries the tag. The
    // display's counters come in.
    static void dropOut(LootItem* item, const engine::VariantMap& row, engine::Animation* appear, int tag);
    // Stops the tagged action and jumps to the counter, then doFinish; the
    // move animation loops meanwhile. tagFlight gives the flight the tag too.
    static void flyToCounter(LootItem* item, const engine::Vec2& counter, engine::Animation* move, int tag,
                             bool tagFlight);
    // One collected item for the adventure, else the challenge, when running.
    static void credit(int itemId);
};
