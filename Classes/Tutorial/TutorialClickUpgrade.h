#pragma once

#include "Tutorial/TutorialGuide.h"

// The animal detail's level-up.
class TutorialClickUpgrade : public TutorialDialogGuide {
public:
    static TutorialClickUpgrade* create();

protected:
    void act(engine::Ref* sender) override;
};
