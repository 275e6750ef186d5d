#pragma once
// A slot marker of the team row; a blocked marker ignores presses, a free
// one reports them to its press target.
//
// Ownership as IconTouchItem.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"

class TeamBlankItem : public IconTouchItem {
public:
    static TeamBlankItem* create();
    bool itemPress() override;
    WIDGET_PROPERTY(bool, _isBlocked, IsBlocked)
};
