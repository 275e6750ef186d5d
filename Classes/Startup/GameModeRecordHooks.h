#pragma once
// The scene switch's view of the adventure record (its back targets, stage
// and resets) over the real record, and the tutorial manager's reset.
// StartupModule::install registers the one instance. Main thread only.

#include "Core/Frame/GameModeHooks.h"

class GameModeRecordHooks : public GameModeHooks {
public:
    // The process-wide instance; never destroyed.
    static GameModeRecordHooks* instance();

    int getAdvBackEquipID() override;
    int getAdvBackMaterialID() override;
    int getAdvBackStageID() override;
    void resetAdvBack() override;
    int getAdvStageID() override;
    int getAdvStageType() override;
    void resetAdvManager() override;
    void resetTutorialManager() override;
};
