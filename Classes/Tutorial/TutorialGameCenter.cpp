/*
 * Creates the guide, whose press runs the inherited empty action.
 */
#include "Tutorial/TutorialGameCenter.h"

TutorialGameCenter* TutorialGameCenter::create() { return engine::createAndInit<TutorialGameCenter>(); }
