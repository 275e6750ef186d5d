#pragma once
// The grid of a mail's goods; the shared grid as its layout sets it up.
//
// Ownership as WareHouseScroll.

#include "Core/Widgets/WareHouseScroll.h"

class MailItemScroll : public WareHouseScroll {
public:
    static MailItemScroll* create();
};
