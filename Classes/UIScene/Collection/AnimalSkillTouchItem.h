#pragma once
// A row of the skill panel that shows a three-line description while held:
// the three description keys, and whether the row is locked.
//
// Ownership: the skill panel owns the row; the container and the item
// delegate (the dialog) outlive it. Main thread only.

#include <string>

#include "Core/Widgets/HoldTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"

class ContentScrollView;

class AnimalSkillTouchItem : public HoldTouchItem {
public:
    virtual std::string getSkillDescOf(int /*line*/) const { return ""; }

    WIDGET_PROPERTY(bool, _isSkillLock, IsSkillLock)

public:
    ContentScrollView* getContainer() const { return _container; }
    void setContainer(ContentScrollView* view) { _container = view; }

protected:
    ContentScrollView* _container = nullptr;
    std::string _descKeys[3];
};
