/*
 * Supplies only the factory; the press itself comes from the base guide.
 */
#include "Tutorial/TutorialSummonClose.h"

TutorialSummonClose* TutorialSummonClose::create() { return engine::createAndInit<TutorialSummonClose>(); }
