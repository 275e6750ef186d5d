#pragma once
// A material or a currency with a count. Children by tag: 0 count label,
// 1 face, 2 frame border, 9 rarity frame. Timelines "arrange_normal" (count
// shown) and "arrange_hide_num" (count hidden).
//
// Ownership: built from "Elm_StackMaterialIconItem.uilx"; its parent
// retains it.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "engine/scene/Sprite.h"

class StackMaterialIconItem : public engine::Sprite {
public:
    enum ChildTag { kCountTag = 0, kFaceTag = 1, kBorderTag = 2, kFrameTag = 9 };

    static StackMaterialIconItem* create();

    WIDGET_PROPERTY(int, _typeID, TypeID)
    WIDGET_PROPERTY(int, _rare, Rare)
    WIDGET_PROPERTY(int, _stackNum, StackNum)
    WIDGET_PROPERTY(int, _materialID, MaterialID)

    // A negative index shows "EquipmentNull".
    void setupWithListID(int listID);
    void setupWithMaterialID(int materialID);
    void setupFaceIcon(const std::string& name);
    // "%d"; neither changes StackNum.
    void setStackDisplayNum(int number);
    // "%d" below 10000, else thousands with a "K" (10999 shows "10K").
    void setStackBigNum(int number);
    void hideDisplayNum();
    void setupWithRiftCoin();
    void setupWithRaidCard();
    void setupWithFeat();
    void setupWithDiamond();
    void setupWithRageFruit();

    static std::string bigNumberText(int number);

private:
    void setupCurrency(const char* faceName);
};
