#pragma once
// How a buff runs out ("BuffRunType" of its row): after its frames, after
// the turn ends of the side opposed to its holder, or after those of its
// holder's own side. Any other value never runs out by itself; the next area
// change ends it.

enum BuffRunType : int {
    BUFF_RUN_TYPE_FRAME = 0,
    BUFF_RUN_TYPE_OPPOSING_TURN = 1,
    BUFF_RUN_TYPE_OWN_TURN = 3,
};
