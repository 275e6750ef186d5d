#pragma once
// The click guides of the collection screens: inventory, animal and material detail, summons.
// Each is a tutorial page whose layout names it; see TutorialGuide.

#include "Tutorial/TutorialGuide.h"

// The inventory's fuse of book 0.
class TutorialFuseButton : public TutorialTouchGuide {
public:
    static TutorialFuseButton* create();

protected:
    void act(engine::Ref* sender) override;
};

// The inventory shows the animal fuse books.
class TutorialFuseLabel : public TutorialTouchGuide {
public:
    static TutorialFuseLabel* create();

protected:
    void act(engine::Ref* sender) override;
};

// The list page's first icon in sorted order is pressed.
class TutorialWareHouse : public TutorialTouchGuide {
public:
    static TutorialWareHouse* create();

protected:
    void act(engine::Ref* sender) override;
};

// The second page's level-up OK.
class TutorialLevelupOk : public TutorialTouchGuide {
public:
    static TutorialLevelupOk* create();

protected:
    void act(engine::Ref* sender) override;
};

// The dialog's OK (the rare-up result).
class TutorialRareUpOK : public TutorialTouchGuide {
public:
    static TutorialRareUpOK* create();

protected:
    void act(engine::Ref* sender) override;
};

// Closes first, then the animal detail's evolve panel.
class TutorialClickAttrid : public TutorialTouchGuide {
public:
    static TutorialClickAttrid* create();
    void limitPress(engine::Ref* sender) override;
};

// The animal detail's equip panel.
class TutorialClickEquip : public TutorialTouchGuide {
public:
    static TutorialClickEquip* create();

protected:
    void act(engine::Ref* sender) override;
};

// The animal detail's star-up.
class TutorialClickEvolve : public TutorialDialogGuide {
public:
    static TutorialClickEvolve* create();

protected:
    void act(engine::Ref* sender) override;
};

// The animal detail's evolve-panel material slot 0 is pressed.
class TutorialClickRune : public TutorialTouchGuide {
public:
    static TutorialClickRune* create();

protected:
    void act(engine::Ref* sender) override;
};

// The animal detail's level-up.
class TutorialClickUpgrade : public TutorialDialogGuide {
public:
    static TutorialClickUpgrade* create();

protected:
    void act(engine::Ref* sender) override;
};

// The animal detail's rare-up.
class TutorialRareUp : public TutorialDialogGuide {
public:
    static TutorialRareUp* create();

protected:
    void act(engine::Ref* sender) override;
};

// The animal detail's upgrade of skill slot 0.
class TutorialSkillUp : public TutorialTouchGuide {
public:
    static TutorialSkillUp* create();

protected:
    void act(engine::Ref* sender) override;
};

// The material detail puts the material into the slot.
class TutorialClickRuneEquip : public TutorialTouchGuide {
public:
    static TutorialClickRuneEquip* create();

protected:
    void act(engine::Ref* sender) override;
};

// The summon hub page's summon button.
class TutorialClickGate : public TutorialTouchGuide {
public:
    static TutorialClickGate* create();

protected:
    void act(engine::Ref* sender) override;
};

// The summon page's free draw.
class TutorialClickSummon : public TutorialTouchGuide {
public:
    static TutorialClickSummon* create();

protected:
    void act(engine::Ref* sender) override;
};

// Leaves the summon results.
class TutorialSummonResultOk : public TutorialTouchGuide {
public:
    static TutorialSummonResultOk* create();

protected:
    void act(engine::Ref* sender) override;
};
