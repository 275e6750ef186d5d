/*
 * Shows how far the player is from fusing one animal or piece of equipment, and forwards the row's
 * two buttons to the page. The two setup methods read the recipe from different tables into the
 * same fields and end in refreshItem, which compares it with the owned count. That comparison sets
 * the texts, the bar, the ready flag and the timeline that the row runs.
 */
#include "UIScene/Collection/FuseItem.h"

#include <algorithm>
#include <cstdio>

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"

FuseItem* FuseItem::create() { return engine::createAndInit<FuseItem>(); }

float FuseItem::barRate(int owned, int needed) {
    // Returning early avoids a division by 0. Otherwise 3 of 4 gives 0.75, 9 of 4 is capped at 1,
    // and a negative owned count is taken as 0.
    if (needed <= 0) return 1.0f;
    return std::min(static_cast<float>(std::max(0, owned)) / static_cast<float>(needed), 1.0f);
}

void FuseItem::setupWithWarehouseLayerWithAnimalID(WareHouseLayerGeneral* page, int animalID) {
    setupWithWarehouseLayer(page);
    _animalID = animalID;
    // Exactly one of the two IDs is meant to be set, and clearing the other matters when a row is
    // set up again: fusePress prefers _animalID whenever it is 0 or more.
    _equipID = -1;
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName("Animal_ID.plist");
    const bool known = animalID >= 0 && static_cast<std::size_t>(animalID) < table.size() && table[animalID].isMap();
    const engine::Variant& fuse = known ? table[animalID].at("AnimalFuseDict") : engine::Variant::null();
    _materialID = fuse.isMap() ? fuse.at("MaterialID").asInt() : 0;
    _materialNum = fuse.isMap() ? fuse.at("Number").asInt() : 0;
    // The flag is kept separately because a material or number of 0 in the fields above does not
    // show whether the table held one. Both keys must be present.
    _hasRecipe = fuse.isMap() && fuse.has("MaterialID") && fuse.has("Number");
    refreshItem();
}

void FuseItem::setupWithWarehouseLayerWithEquipID(WareHouseLayerGeneral* page, int equipID) {
    setupWithWarehouseLayer(page);
    _equipID = equipID;
    _animalID = -1;
    const engine::VariantList& table = DataManager::getInstance()->getArrayByFileName("EquipmentList.plist");
    const bool known = equipID >= 0 && static_cast<std::size_t>(equipID) < table.size() && table[equipID].isMap();
    _materialID = known ? table[equipID].at("EquipMaterialID").asInt() : 0;
    _materialNum = known ? table[equipID].at("EquipMaterialNum").asInt() : 0;
    _hasRecipe = known && table[equipID].has("EquipMaterialID") && table[equipID].has("EquipMaterialNum");
    refreshItem();
}

void FuseItem::refreshItem() {
    PlayerManager* player = PlayerManager::getInstance();
    // Without a recipe nothing owned counts toward the row.
    const int owned = _hasRecipe ? std::max(0, player->getCountOfMaterialByMaterialID(_materialID)) : 0;
    if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(kNameTag)))
        name->setLocKey(player->getMaterialDescByMaterialID(_materialID));
    if (auto* icon = dynamic_cast<WareHouseItemMaterial*>(getChildByTag(kIconTag))) {
        icon->SetupItemStatusWithMaterialID(_materialID);
        // The icon cell reports presses and holds straight to the page, and gets the page's house
        // view as its container; a row without a page leaves the delegates alone.
        if (_page) {
            icon->setPressDelegate(_page);
            icon->setHoldDelegate(_page);
            icon->setContainerDelegate(_page->getHouseView());
        }
    }
    char text[32];
    // A row that cannot be made needs nothing, whatever count the table holds.
    std::snprintf(text, sizeof text, "%d/%d", owned, _hasRecipe ? _materialNum : 0);
    LabelText::set(getChildByTag(kCountTag), text);
    if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBarTag))) {
        bar->setupBar();
        // The recipe is tested here because barRate would return a full bar for a need of 0, the
        // opposite of what a row that cannot be made should show.
        bar->setBarRate(_hasRecipe ? barRate(owned, _materialNum) : 0.0f);
    }
    // With a recipe for 4, owning 4 is enough and 3 is not. The flag and the timeline are set
    // together, so they agree.
    _isReady = _hasRecipe && owned >= _materialNum;
    widgets::runTimeline(this, _isReady ? "arrange_fuse" : "arrange_collect");
}

void FuseItem::fusePress(engine::Ref*) {
    // The server refuses a fuse without a recipe, and its refusal is fatal.
    if (_page && _hasRecipe) _page->doFuse(_animalID >= 0 ? _animalID : _equipID);
}

void FuseItem::collectPress(engine::Ref*) {
    if (_page) _page->collectMaterial(_materialID);
}

engine::MenuHandler FuseItem::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // An empty handler means that the name was not resolved here.
    if (target != this) return {};
    if (name == "fusePress") return [this](engine::Ref* sender) { fusePress(sender); };
    if (name == "collectPress") return [this](engine::Ref* sender) { collectPress(sender); };
    return {};
}
