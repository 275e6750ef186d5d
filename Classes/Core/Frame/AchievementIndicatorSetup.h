#pragma once
// The set-up the scene switch calls on the achievement banner read from
// "System_AchievementIndicator_%s.uilx"; the banner class implements it.

class AchievementIndicatorSetup {
public:
    virtual ~AchievementIndicatorSetup() = default;
    virtual void setupWithAchID(int achievement, int value) = 0;
};
