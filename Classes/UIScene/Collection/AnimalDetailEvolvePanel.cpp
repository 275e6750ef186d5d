/*
 * Shows what an owned animal needs for its next rare and its next star, and enables the two
 * upgrade buttons when the needs are met. Setup finds the child nodes once, then fills the rare
 * group and the star group, which rely on those stored pointers. Button presses go to the dialog,
 * which carries out the upgrade; the star's cost is kept here from the last setup so that it can
 * be deducted later. A button that becomes ready may also start a tutorial branch.
 */
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"

#include <algorithm>

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/MaterialItemButton.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/EvolveMaterialIcon.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A missing key reads as 0, so a cost without "Number" needs nothing.
int intOf(const engine::VariantMap& map, const char* key) {
    auto it = map.find(key);
    return it != map.end() ? it->second.asInt() : 0;
}

}  // namespace

AnimalDetailEvolvePanel* AnimalDetailEvolvePanel::create() { return engine::createAndInit<AnimalDetailEvolvePanel>(); }

engine::MenuHandler AnimalDetailEvolvePanel::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "rareUpPress")
        return [this](engine::Ref*) {
            // The dialog is read at press time, so the handler may be made before setup has
            // supplied it.
            if (_parentLayer) _parentLayer->rareUpgradePress();
        };
    if (name == "starUpPress")
        return [this](engine::Ref*) {
            if (_parentLayer) _parentLayer->starUpgradePress();
        };
    return {};
}

engine::ControlHandler AnimalDetailEvolvePanel::onResolveControlSelector(engine::Ref*, const std::string&) {
    return {};
}

EvolveMaterialIcon* AnimalDetailEvolvePanel::getMaterialIcon(int i) const {
    return i >= 0 && i < 4 ? _icons[i] : nullptr;
}

void AnimalDetailEvolvePanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode) {
    setupWithLayer(dialog);
    widgets::runTimeline(this, mode == 1 ? "arrange_normal" : "arrange_display");
    for (int i = 0; i < 4; ++i) {
        _icons[i] = dynamic_cast<EvolveMaterialIcon*>(getChildByTag(i));
        if (!_icons[i]) continue;
        // Needed for animals at the maximum rare: setupRareGroup then returns before it touches
        // the icons, and old ones would stay visible.
        _icons[i]->setVisible(false);
        _icons[i]->setPressDelegate(dialog);
        _icons[i]->setHoldDelegate(dialog);
    }
    // Looked up before the groups are filled, as both of them show, hide or enable these buttons.
    // A missing container leaves both pointers null.
    engine::Node* buttons = getChildByTag(kButtons);
    _rareUpButton = buttons ? dynamic_cast<engine::ImageMenuItem*>(buttons->getChildByTag(0)) : nullptr;
    _starUpButton = buttons ? dynamic_cast<engine::ImageMenuItem*>(buttons->getChildByTag(1)) : nullptr;
    _rareUnlockList.clear();
    setupRareGroup(listIndex);
    setupStarGroup(listIndex);
}

void AnimalDetailEvolvePanel::startBranchOnce(const char* branchConstant) {
    PlayerManager* player = PlayerManager::getInstance();
    const int branch = DataManager::getInstance()->getConstantParam(branchConstant).asInt();
    // Step -1 marks a branch that has not begun. Storing 0 before the page starts makes later
    // calls return here.
    if (player->getPlayerTutorialStep(branch) != -1) return;
    player->setPlayerTutorialStep(0, branch);
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->resetTutorialManager();
    tutorial->startTutorialPage();
}

// Fills the material slots for the step above the current rare. The button is enabled when the
// shown materials suffice and the animal's level permits the step; failing either, it gets a
// disabled picture that tells the two cases apart.
void AnimalDetailEvolvePanel::setupRareGroup(int listIndex) {
    PlayerManager* player = PlayerManager::getInstance();
    const int rare = player->getAnimalRareByListID(listIndex);
    show(getChildByTag(kMaxRareB), false);
    if (rare >= kMaxRare) {
        show(getChildByTag(kMaxRareA), true);
        show(getChildByTag(kMaxRareB), true);
        show(_rareUpButton, false);
        return;
    }
    const int id = player->getAnimalIDByListID(listIndex);
    _rareUnlockList = player->getAnimalRareUnlockListByAnimalID(id, rare);
    bool allFit = true;
    for (std::size_t i = 0; i < 4; ++i) {
        EvolveMaterialIcon* icon = _icons[i];
        if (!icon) continue;
        // Unlock lists may have fewer than four entries: with two, slots 2 and 3 are hidden and do
        // not count towards allFit.
        if (i >= _rareUnlockList.size() || !_rareUnlockList[i].isMap()) {
            icon->setVisible(false);
            continue;
        }
        icon->setVisible(true);
        icon->setSlotID(static_cast<int>(i));
        icon->setTag(static_cast<int>(i));
        icon->setupWithAnimalListID(listIndex, _rareUnlockList[i].asMap());
        // Read after the icon's setup, which is given the requirement it has to judge. One unmet
        // slot keeps allFit false for the rest of the loop.
        allFit = allFit && icon->getItemFit();
    }
    if (!_rareUpButton) return;
    _rareUpButton->setVisible(true);
    const int level = player->getAnimalLevelByListID(listIndex);
    const bool levelUnlocked = player->isAnimalRareUnlockByListID(listIndex, level);
    const bool enabled = allFit && levelUnlocked;
    _rareUpButton->setEnabled(enabled);
    if (enabled) {
        startBranchOnce("BRANCH_RAREUP_ID");
        return;
    }
    // The level lock takes precedence over missing materials: lock index 2 gives
    // "Button_rare_up_disable_2.png", while the plain picture means that only materials are short.
    const std::string frame = levelUnlocked
                                  ? std::string("Button_rare_up_disable.png")
                                  : engine::formatText("Button_rare_up_disable_%d.png",
                                                       player->getAnimalRareLockIndexByListID(listIndex, level));
    // If the frame cannot be found the button keeps its previous disabled picture.
    if (engine::Sprite* look = engine::Sprite::createWithSpriteFrameName(frame))
        _rareUpButton->setDisabledImage(look);
    else
        ENGINE_WARN("evolve panel: no frame %s", frame.c_str());
}

// Compares the owned amount of one material with the amount the next star costs. At the maximum
// star the whole cost display is hidden and the stored cost is left as it was.
void AnimalDetailEvolvePanel::setupStarGroup(int listIndex) {
    PlayerManager* player = PlayerManager::getInstance();
    const int star = player->getAnimalStarByListID(listIndex);
    show(getChildByTag(kMaxStarB), false);
    const bool more = star < kMaxStar;
    for (int tag : {static_cast<int>(kStarMaterial), static_cast<int>(kStarBar), static_cast<int>(kStarOwned),
                    static_cast<int>(kStarNeeded), static_cast<int>(kStarGroup)})
        show(getChildByTag(tag), more);
    show(_starUpButton, more);
    if (!more) {
        show(getChildByTag(kMaxStarA), true);
        show(getChildByTag(kMaxStarB), true);
        show(_starUpButton, false);
        show(getChildByTag(kStarReady), false);
        return;
    }
    const engine::VariantMap cost =
        player->getAnimalStarUnlockDictByAnimalID(player->getAnimalIDByListID(listIndex), star);
    // Kept in members because doStarUpCost deducts exactly this cost.
    _starMaterialID = intOf(cost, "MaterialID");
    _starMaterialNeeded = intOf(cost, "Number");
    const int owned = player->getCountOfMaterialByMaterialID(_starMaterialID);
    if (auto* button = dynamic_cast<MaterialItemButton*>(getChildByTag(kStarMaterial))) {
        button->setupWithMaterialID(_starMaterialID);
        button->setPressDelegate(_parentLayer);
        button->setHoldDelegate(_parentLayer);
    }
    LabelText::set(getChildByTag(kStarOwned), std::to_string(owned));
    LabelText::set(getChildByTag(kStarNeeded), std::to_string(_starMaterialNeeded));
    // Nothing needed counts as complete.
    const float rate =
        _starMaterialNeeded > 0 ? static_cast<float>(owned) / static_cast<float>(_starMaterialNeeded) : 1.0f;
    // Owning 3 of 4 fills the bar to 0.75. Owning 8 of 5 gives a rate of 1.6, which is capped at 1
    // for the bar.
    if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kStarBar))) {
        bar->setupBar();
        bar->setBarRate(std::min(rate, 1.0f));
    }
    const bool ready = rate >= 1.0f;
    if (_starUpButton) _starUpButton->setEnabled(ready);
    show(getChildByTag(kStarReady), ready);
    // Starting a branch resets the tutorial manager, so a running tutorial, perhaps one just
    // started by the rare group, must not be interrupted.
    if (ready && !TutorialManager::getInstance()->getIsTutorialRunning()) startBranchOnce("BRANCH_STARUP_ID");
}

// Deducts the cost stored by the last setupStarGroup. Call it before the group is set up for the
// new star, or the following star's cost would be taken instead.
void AnimalDetailEvolvePanel::doStarUpCost() {
    PlayerManager::getInstance()->removeMaterialByMaterialID(_starMaterialID, _starMaterialNeeded);
}
