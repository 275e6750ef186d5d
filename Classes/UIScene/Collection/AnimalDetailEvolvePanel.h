#pragma once
// Sub panel 1 of the detail dialog, for an owned animal only: the rare
// group (four material slots, the rare-up button) and the star group (the
// star material, its bar and counts, the star-up button). The first time a
// button becomes ready its tutorial branch is started.
// Children: 0..3 EvolveMaterialIcon, 4 MaterialItemButton, 5 ClipBar, 6
// owned, 7 needed, 8 star group, 10 and 11 maximum-rare marks, 12 and 13
// maximum-star marks, 99 star-up ready mark; 1001 holds 0 rare-up, 1 star-up.
//
// Ownership: the dialog owns the panel. Main thread only.

#include <string>

#include "UIScene/Collection/AnimalDetailBasePanel.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class EvolveMaterialIcon;
namespace engine {
class ImageMenuItem;
}

class AnimalDetailEvolvePanel : public AnimalDetailBasePanel, public engine::LayoutSelectorResolver {
public:
    enum Child {
        kStarMaterial = 4,
        kStarBar = 5,
        kStarOwned = 6,
        kStarNeeded = 7,
        kStarGroup = 8,
        kMaxRareA = 10,
        kMaxRareB = 11,
        kMaxStarA = 12,
        kMaxStarB = 13,
        kStarReady = 99,
        kButtons = 1001,
    };
    static constexpr int kMaxRare = 9;
    static constexpr int kMaxStar = 4;

    static AnimalDetailEvolvePanel* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
    virtual void doStarUpCost();

    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode);
    void setupRareGroup(int listIndex);
    void setupStarGroup(int listIndex);
    EvolveMaterialIcon* getMaterialIcon(int i) const;
    engine::ImageMenuItem* getRareUpButton() const { return _rareUpButton; }
    engine::ImageMenuItem* getStarUpButton() const { return _starUpButton; }

private:
    // Sets the branch's step to 0 and starts its page the first time.
    static void startBranchOnce(const char* branchConstant);

    EvolveMaterialIcon* _icons[4] = {};
    engine::ImageMenuItem* _rareUpButton = nullptr;
    engine::ImageMenuItem* _starUpButton = nullptr;
    int _starMaterialID = -1;
    int _starMaterialNeeded = 0;
    engine::VariantList _rareUnlockList;
};
