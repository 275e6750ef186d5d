#pragma once
// The set-up the scene switch calls on the daily-quest banner read from
// "System_QuestIndicator_%s.uilx"; the banner class implements it.

class QuestIndicatorSetup {
public:
    virtual ~QuestIndicatorSetup() = default;
    virtual void setupWithQuestID(int quest) = 0;
};
