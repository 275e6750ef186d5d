/*
 * Creates the grid through the engine's helper and adds no behaviour.
 */
#include "UIScene/Social/MailItemScroll.h"

MailItemScroll* MailItemScroll::create() { return engine::createAndInit<MailItemScroll>(); }
