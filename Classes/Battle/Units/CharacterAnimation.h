#pragma once
// Frame animations of fighter sprites and their parts: built once at set-up
// from the numbered frames of a stem and rerun on every state switch, so a
// switch creates no action and loads no frame.

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

class CharacterAnimation {
public:
    // Action tags: a fighter's state animation, a part's.
    static constexpr int kFighterTag = 27;
    static constexpr int kPartTag = 14;

    // The state animations a fighter and each of its parts hold.
    enum State {
        kIdle,
        kWalkForward,
        kWalkBackward,
        kBehit,
        kDeadRise,
        kDeadFall,
        kDeadEnd,
        kSpecialIdle,
        kSpawn,
        kFloatRise,
        kFloatFloat,
        kFloatFall,
        kFloatEnd,
        kFreeze,
        kKnockbackRise,
        kKnockbackFall,
        kKnockbackEnd,
        kMagnet,
        kStateCount
    };
    struct StateKey {
        State state;
        // A string already, so a row lookup builds none.
        std::string key;
        bool loop;
    };
    // Every state but spawn (a list of variants), in set-up order.
    static const std::array<StateKey, 17>& stateKeys();

    // One pass over the frames stem + "_00.png", "_01.png", ... up to the
    // first missing one, 1/30 s each; wrapped in repeat-forever when looping.
    // The action is autoreleased; the caller holds it.
    static engine::Action* create(const std::string& stem, bool loop, int tag);
    // Frames of one pass; 0 for null.
    static int frameCount(const engine::Action* animation);
    // Stops the node's action with the tag, then runs the animation when
    // there is one.
    static void play(engine::Node* node, engine::Action* animation, int tag);
    // The text before the first '_' (all of it without one), a view into name.
    static std::string_view firstPiece(std::string_view name);
};
