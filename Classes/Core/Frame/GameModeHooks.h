#pragma once
// What the scene switch reads and resets in the adventure record and the
// tutorial when it changes scenes. The game-mode and tutorial managers
// register one adapter with SceneManager::setGameModeHooks; until then the
// scene switch uses a stand-in with no back targets (all -1), stage type 4
// (tutorial: no page) and no-op resets. Main thread only.

class GameModeHooks {
public:
    virtual ~GameModeHooks() = default;
    // The three back targets (-1 when unset) and their reset.
    virtual int getAdvBackEquipID() = 0;
    virtual int getAdvBackMaterialID() = 0;
    virtual int getAdvBackStageID() = 0;
    virtual void resetAdvBack() = 0;
    // Stage id and StageType of the adventure set up last.
    virtual int getAdvStageID() = 0;
    virtual int getAdvStageType() = 0;
    // Before the hub is entered from start-up.
    virtual void resetAdvManager() = 0;
    virtual void resetTutorialManager() = 0;
};
