#pragma once
// The animal's picture in the detail dialog and the result dialogs: border
// and avatar by rare, star picture, and the level, star and rare effects.
// Children: 0 border, 1 avatar, 2 star, 3 level effect node ("animal_upgrade"),
// 4 star effect, 6 rare effect (VisibleSwitchSprite), 7 preview mark.
//
// Ownership: its layout's parent owns it. Main thread only.

#include "engine/scene/Sprite.h"

class AnimalDetailIcon : public engine::Sprite {
public:
    enum Child {
        kBorder = 0,
        kAvatar = 1,
        kStar = 2,
        kLevelEffect = 3,
        kStarEffect = 4,
        kRareEffect = 6,
        kPreview = 7
    };

    static AnimalDetailIcon* create();

    void setupWithAnimalID(int animalID, int rare, int star);
    void setStarFrame(int star);
    void setRareFrame(int rare);
    void playUpgradeEffect();
    void playUpgradeStarEffect(int star);
    void playUpgradeRareEffect(int rare);
    void hidePreviewIcon();

    int getAnimalID() const { return _animalID; }
    int getRare() const { return _rare; }
    int getStar() const { return _star; }

private:
    int _animalID = -1;
    int _rare = 0;
    int _star = 0;
};
