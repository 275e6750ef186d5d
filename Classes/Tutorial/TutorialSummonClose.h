/*
 * Declares a guide that adds no action to the base press.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// Only closes.
class TutorialSummonClose : public TutorialTouchGuide {
public:
    static TutorialSummonClose* create();
};
