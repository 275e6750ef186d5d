#pragma once
// A bar whose content picture becomes "contentFullName" once full.
//
// Ownership as ClipBar.

#include "Core/Widgets/ClipBar.h"

class MaterialClipBar : public ClipBar {
public:
    static MaterialClipBar* create();

    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;
    void setBarRate(float rate) override;

    WIDGET_PROPERTY(std::string, _contentFullName, ContentFullName)
};
