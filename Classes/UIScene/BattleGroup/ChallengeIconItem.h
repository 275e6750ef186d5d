#pragma once
// One challenge stage of the challenge list, tagged with its stage id: its
// three title lines, the level reached out of the stage's levels and the
// next level's bonus. Locked and completed stages, and the closing
// coming-soon cell, take no touch.
//
// Ownership: the list's container owns the cell; the delegates are the page.

#include "Core/Widgets/IconTouchItem.h"

class ChallengeIconItem : public IconTouchItem {
public:
    static constexpr const char* kLayoutFile = "Elm_ChallengeItem.uilx";

    static ChallengeIconItem* create();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool itemPress() override;
    bool itemHold() override;

    void setupByStageID(int stage);
    void setupLockStage();
    bool getTouchable() const { return _touchable; }

private:
    bool _touchable = false;
};
