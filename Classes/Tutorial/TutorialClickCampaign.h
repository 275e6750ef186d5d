#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the world map unless a second page is open.
class TutorialClickCampaign : public TutorialTouchGuide {
public:
    static TutorialClickCampaign* create();

protected:
    void act(engine::Ref* sender) override;
};
