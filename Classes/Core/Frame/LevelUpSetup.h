#pragma once
// The set-up pages call on the player's level-up pad read from
// "Base_PlayerLevelUp_%s.uilx"; the pad class implements it, so a page
// outside the battle's module can show it. exp: the player's experience now.

class UILayer;

class LevelUpSetup {
public:
    virtual ~LevelUpSetup() = default;
    virtual void setupWithDelegate(UILayer* delegate, int exp) = 0;
};
