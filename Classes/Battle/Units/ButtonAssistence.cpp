#include "Battle/Units/ButtonAssistence.h"

ButtonAssistence* ButtonAssistence::create() { return engine::createAndInit<ButtonAssistence>(); }

void ButtonAssistence::generateTimeLine(int) {}
void ButtonAssistence::resetButtonAssistence() {}
void ButtonAssistence::pauseNode() {}
void ButtonAssistence::resumeNode() {}
