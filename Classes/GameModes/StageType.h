#pragma once

// The kind of stage a battle is fought on. The adventure record holds 0 to 4;
// 5 only names challenges in the stage-entry request.
enum StageType : int {
    STAGE_TYPE_NORMAL = 0,
    STAGE_TYPE_ELITE = 1,
    STAGE_TYPE_MATERIAL = 2,
    STAGE_TYPE_EVENT = 3,
    STAGE_TYPE_TUTORIAL = 4,
    STAGE_TYPE_CHALLENGE = 5,
};
