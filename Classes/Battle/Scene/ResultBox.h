#pragma once
// One loot chest of the result page. The page tells it its settle entry
// (ItemType, chest kind and goods); "play_enter_gold", "_silver", "_wood" or
// "_none" (no chest) bring it in, "play_gold", "play_silver" or "play_wood"
// open it and fire "finishOpen", which shows the goods (child tag 2) and lets
// the page open the next chest. An animal opens the new-animal card first and
// the next chest follows when the card closes. A chest of another kind opens
// at once without a timeline, so the row always finishes.
//
// Ownership: built from "Elm_ResultBox.uilx" inside the chest row; the page
// is not owned. The chest is the card overlay's delegate while the card is
// up; the card closes before the page can leave. Main thread only.

#include <string>

#include "Core/Widgets/IconTouchItem.h"
#include "UIScene/AnimalCardDelegate.h"
#include "engine/layout/LayoutSelectorResolver.h"

class BaseResult;

class ResultBox : public IconTouchItem, public engine::LayoutSelectorResolver, public AnimalCardDelegate {
public:
    static constexpr int kContentTag = 2;
    enum ChestKind { kGoldChest = 0, kSilverChest = 1, kWoodChest = 2 };
    static constexpr const char* kOpenSound = "SE_ui_openchest.mp3";

    static ResultBox* create();
    bool init() override;

    virtual bool getIsEffect() const { return _isEffect; }
    virtual void setIsEffect(bool value) { _isEffect = value; }
    void cardClosed() override;

    // No chest kind and no goods shown.
    void resetBox();
    void setupWithLayer(BaseResult* page, int itemType, int chestKind);
    void setupWithAnimalID(int animalId, int rare, int star);
    void setupWithEquipID(int equipId) { _equipID = equipId; }
    void setupWithMatID(int materialId, int count) {
        _materialID = materialId;
        _materialCount = count;
    }
    void setupWithRaidCount(int count) { _raidCount = count; }
    void setupWithRiftCount(int count) { _riftCount = count; }
    void setupWithDiamondCount(int count) { _diamondCount = count; }
    void setupWithRageFruitCount(int count) { _rageFruitCount = count; }

    void playEnter();
    void playOpenEffect();
    void finishOpen();

    int getItemType() const { return _itemType; }
    int getChestKind() const { return _chestKind; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    // The goods icon of the entry, or null for goods nothing shows.
    engine::Node* makeContent() const;
    // Opens the card of the chest's animal; false when none could be shown.
    bool showAnimalCard();
    void openFinished();

    BaseResult* _page = nullptr;
    int _itemType = -1;
    int _chestKind = -1;
    int _animalID = -1;
    int _animalRare = -1;
    int _animalStar = -1;
    int _equipID = -1;
    int _materialID = -1;
    int _materialCount = -1;
    int _raidCount = -1;
    int _riftCount = -1;
    int _diamondCount = -1;
    int _rageFruitCount = -1;
    bool _isEffect = false;
};
