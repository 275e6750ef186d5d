#pragma once
// The scene side as the player-state tests see it: fatal errors recorded,
// everything else ignored.

#include <utility>
#include <vector>

#include "Network/NetSceneEvents.h"

// Records the fatal errors the manager raises.
class RecordingScene : public NetSceneEvents {
public:
    void startFatalError(FatalDialogState state, int number) override { fatals.emplace_back(state, number); }
    void showNetConnect() override {}
    void endNetConnect() override {}
    void playMailNotify() override {}
    void playFriendNotify() override {}
    void checkQuestRedDot() override {}
    void updateNavigatorState() override {}

    std::vector<std::pair<FatalDialogState, int>> fatals;
};
