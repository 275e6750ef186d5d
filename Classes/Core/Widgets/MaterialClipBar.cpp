#include "Core/Widgets/MaterialClipBar.h"

MaterialClipBar* MaterialClipBar::create() { return engine::createAndInit<MaterialClipBar>(); }

bool MaterialClipBar::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                             const engine::Variant& value) {
    if (target != this) return false;
    if (name != "contentFullName") return ClipBar::onAssignCustomProperty(target, name, value);
    setContentFullName(value.asString());
    return true;
}

void MaterialClipBar::setBarRate(float rate) {
    showContentFrame(rate >= 1.0f ? getContentFullName() : getContentName());
    ClipBar::setBarRate(rate);
}
