#pragma once
// A health bar whose content picture changes below one half
// ("contentHalfName") and below one quarter ("contentQuarterName"), with the
// timelines "arrange_normal" and "arrange_dead" and a foreground (tag 11)
// hidden at zero.
//
// Ownership as ClipBar.

#include "Core/Widgets/ClipBar.h"

class AdvAnimalHPBar : public ClipBar {
public:
    static AdvAnimalHPBar* create();

    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;
    void setBarRate(float rate) override;

    WIDGET_PROPERTY(std::string, _contentHalfName, ContentHalfName)
    WIDGET_PROPERTY(std::string, _contentQuarterName, ContentQuarterName)
};
