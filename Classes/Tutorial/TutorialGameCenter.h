/*
 * Declares a guide that adds no action of its own.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// Only closes.
class TutorialGameCenter : public TutorialTouchGuide {
public:
    static TutorialGameCenter* create();
};
