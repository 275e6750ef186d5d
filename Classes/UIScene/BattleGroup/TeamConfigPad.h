#pragma once
// One of the player's animals with its four stats (nodes 2 to 5: life,
// attack, defence, recovery) and its select and lock states. A locked pad
// ignores presses and holds; both otherwise pass the press test, play the
// OK sound and tell the page.
//
// Ownership: a child of its page; the delegates are not owned. Main thread
// only.

#include "Core/Widgets/IconTouchItem.h"

class AnimalIconItem;

class TeamConfigPad : public IconTouchItem {
public:
    enum Tag { kIconTag = 1, kHPTag = 2, kAttackTag = 3, kDefendTag = 4, kRecoverTag = 5 };

    static TeamConfigPad* create();

    virtual int getGroupPosID() const { return _groupPosID; }
    virtual void setGroupPosID(int id) { _groupPosID = id; }
    virtual int getPadListID() const { return _padListID; }
    virtual void setPadListID(int id) { _padListID = id; }
    virtual bool getIsLeader() const { return _isLeader; }
    virtual void setIsLeader(bool leader) { _isLeader = leader; }
    bool itemPress() override;
    bool itemHold() override;

    void arrangePadSelect(int listID, bool isLeader);
    void arrangePadUnSelect();
    void arrangePadLockMiddle();
    void arrangePadLockFinal();

    bool isLocked() const { return _locked; }

protected:
    AnimalIconItem* icon() const;

    bool _locked = false;
    int _groupPosID = -1;
    int _padListID = -1;
    bool _isLeader = false;
};
