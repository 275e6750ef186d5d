/*
 * Declares the guide whose press stands in for the results' OK.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// Leaves the summon results.
class TutorialSummonResultOk : public TutorialTouchGuide {
public:
    static TutorialSummonResultOk* create();

protected:
    void act(engine::Ref* sender) override;
};
