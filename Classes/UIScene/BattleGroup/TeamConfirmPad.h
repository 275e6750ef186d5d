#pragma once
// One animal of a team shown read-only (node 1, an AnimalIconItem with the
// level label). Presses and holds count only while the icon is shown, so an
// empty pad reacts to nothing; both play the OK sound and tell the page.
//
// Ownership: a child of its page or dialog; the delegates are not owned.
// Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

class AnimalIconItem;

class TeamConfirmPad : public IconTouchItem {
public:
    enum Tag { kIconTag = 1 };

    static TeamConfirmPad* create();

    virtual int getGroupPosID() const { return _groupPosID; }
    virtual void setGroupPosID(int id) { _groupPosID = id; }
    virtual int getAnimalListID() const { return _animalListID; }
    virtual void setAnimalListID(int id) { _animalListID = id; }
    bool itemPress() override;
    bool itemHold() override;

    // One of the player's animals.
    void setupWithListID(int listID, bool flag);
    // A friend's leader; the bool changes nothing.
    void setupWithFriendDesc(const engine::VariantMap& friendDesc, bool flag);
    // An animal of another player; the bool changes nothing.
    void setupWithDuelDesc(const engine::VariantList& animalDesc, bool flag);
    // Empty: the icon hidden.
    void setupNull();

    // The list id of the animal shown; -1 when it is not the player's own.
    int getListID() const { return _listID; }
    bool isShowingAnimal() const;

protected:
    AnimalIconItem* icon() const;
    void showIcon();

    int _listID = -1;
    int _groupPosID = -1;
    int _animalListID = -1;
};
