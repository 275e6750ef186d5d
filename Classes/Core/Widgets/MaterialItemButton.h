#pragma once
// A tile wrapping a material icon (child tag 0, a StackMaterialIconItem)
// shown without its count. Presses and holds play the OK sound and are
// reported to the delegates.
//
// Ownership as IconTouchItem.

#include "Core/Widgets/IconTouchItem.h"

class MaterialItemButton : public IconTouchItem {
public:
    static constexpr int kIconTag = 0;

    static MaterialItemButton* create();

    bool itemPress() override;
    bool itemHold() override;
    virtual int getMaterialID() const { return _materialID; }
    virtual void setMaterialID(int materialID) { _materialID = materialID; }

    void setupWithMaterialID(int materialID);

protected:
    int _materialID = 0;
};
