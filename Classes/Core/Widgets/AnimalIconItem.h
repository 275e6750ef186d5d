#pragma once
// An animal's face in a rarity frame with its stars, its fighting type and
// one stat label chosen by the list's sort order. Children by tag: 1 face,
// 2 type icon, 3 star, 4 stat label, 9 rarity frame, 10 frame border. The
// label colours come from the layout custom properties "LevelR" ...
// "RecoverB" (integers, low byte used).
//
// Ownership: built from "Elm_AnimalIconItem.uilx"; its parent retains it.
// Reads the player state from PlayerManager. Main thread only.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

enum AnimalType { ANIMAL_TYPE_MELEE = 0, ANIMAL_TYPE_RANGE = 1, ANIMAL_TYPE_MAGIC = 2 };

// The list sort codes, also the stat an animal icon shows.
enum SortType {
    SORT_TYPE_RARE = 0,
    SORT_TYPE_ATTACK = 1,
    SORT_TYPE_HP = 2,
    SORT_TYPE_DEFEND = 3,
    SORT_TYPE_LEVEL = 4,
    SORT_TYPE_RECOVER = 5,
    SORT_TYPE_DEFAULT = 6,
};

class AnimalIconItem : public engine::Sprite, public engine::LayoutMemberVariableAssigner {
public:
    enum ChildTag { kFaceTag = 1, kTypeTag = 2, kStarTag = 3, kLabelTag = 4, kFrameTag = 9, kBorderTag = 10 };

    static AnimalIconItem* create();
    AnimalIconItem();

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    // The key of the animal sort orders: 0 rare, 1 attack, 2 HP, 3 defence,
    // 4 level, 5 recovery, 7 the type negated (lower types first); -1 for
    // any other order, whose key is not the icon's.
    int getSortValue(int sortType) const;

    WIDGET_PROPERTY(int, _animalType, AnimalType)
    WIDGET_PROPERTY(int, _animalListID, AnimalListID)
    WIDGET_PROPERTY(int, _attack, Attack)
    WIDGET_PROPERTY(int, _lv, Lv)
    WIDGET_PROPERTY(int, _rare, Rare)
    WIDGET_PROPERTY(int, _hp, Hp)
    WIDGET_PROPERTY(int, _def, Def)
    WIDGET_PROPERTY(int, _rec, Rec)
    WIDGET_PROPERTY(int, _star, Star)
    WIDGET_PROPERTY(int, _levelR, LevelR)
    WIDGET_PROPERTY(int, _levelG, LevelG)
    WIDGET_PROPERTY(int, _levelB, LevelB)
    WIDGET_PROPERTY(int, _attackR, AttackR)
    WIDGET_PROPERTY(int, _attackG, AttackG)
    WIDGET_PROPERTY(int, _attackB, AttackB)
    WIDGET_PROPERTY(int, _defendR, DefendR)
    WIDGET_PROPERTY(int, _defendG, DefendG)
    WIDGET_PROPERTY(int, _defendB, DefendB)
    WIDGET_PROPERTY(int, _hpR, HP_R)
    WIDGET_PROPERTY(int, _hpG, HP_G)
    WIDGET_PROPERTY(int, _hpB, HP_B)
    WIDGET_PROPERTY(int, _recoverR, RecoverR)
    WIDGET_PROPERTY(int, _recoverG, RecoverG)
    WIDGET_PROPERTY(int, _recoverB, RecoverB)

    // The owned animal at that list index; a negative index shows the
    // language's empty face. The flag does not change the icon.
    void setupWithListID(int listID, bool flag);
    // From an animal desc; fewer than 4 elements change nothing, fewer than
    // 16 keep the four stats.
    void setupWithAnimalDesc(const engine::VariantList& desc);
    // From a friend entry's "petdesc", else "petpartdesc"; an empty entry
    // shows the select-friend button.
    void setupWithFriendProp(const engine::VariantMap& friendProp);
    // Frame, face and type of an animal kind.
    void setupWithAnimalID(int animalID, int rare, int star);
    // Shows the stat label for a sort type; other codes hide it.
    void setSortType(int sortType);
    void setupFrame();
    void setupFaceIcon(const std::string& spriteName);
    void setupTypeIcon(int type);

    // The label text of a sort type for these values; empty outside 0..6.
    static std::string sortLabelText(int sortType, int level, int attack, int hp, int defend, int recover);
    // The type icon's frame name; empty for an unknown type.
    static std::string typeFrameName(int type);
};
