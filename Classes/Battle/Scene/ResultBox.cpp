/*
 * Runs one chest from its entrance to its opened state and reports back to the page. The page sets
 * the item type and chest kind, then the matching goods, before playOpenEffect. The opening
 * timeline calls finishOpen by name, or playOpenEffect calls it directly when no timeline runs.
 * finishOpen builds the goods icon and then leads to openFinished, at once or, for an animal whose
 * card is shown, when the card closes. That call is what lets the page carry on, so every branch
 * has to reach it.
 */
#include "Battle/Scene/ResultBox.h"

#include "Battle/Scene/BaseResult.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/ItemType.h"
#include "UIScene/AnimalCardLayer.h"
#include "engine/base/Log.h"

namespace {

// Both tables are indexed by ChestKind, so their order must stay gold 0, silver 1, wood 2.
const char* const kEnterTimelines[] = {"play_enter_gold", "play_enter_silver", "play_enter_wood"};
const char* const kOpenTimelines[] = {"play_gold", "play_silver", "play_wood"};

// Also the bounds check for the two tables; the -1 left by resetBox fails it.
bool isChest(int kind) { return kind >= ResultBox::kGoldChest && kind <= ResultBox::kWoodChest; }

// Reads a layout and checks that its root is the wanted class. An unreadable file and a root of
// another class both warn and return null, so callers must test the result.
template <class Icon>
Icon* readIcon(const char* file) {
    engine::Node* root = LayoutManager::readNodeGraph(file, nullptr);
    auto* icon = dynamic_cast<Icon*>(root);
    if (!icon) ENGINE_WARN("result chest: %s cannot be read", file);
    return icon;
}

// Shared by the goods that differ just in which set-up method gives the icon its look; the count
// is put on after that method has run.
StackMaterialIconItem* stackIcon(void (StackMaterialIconItem::*setup)(), int count) {
    auto* icon = readIcon<StackMaterialIconItem>("Elm_StackMaterialIconItem.uilx");
    if (!icon) return nullptr;
    (icon->*setup)();
    icon->setStackDisplayNum(count);
    return icon;
}

}  // namespace

ResultBox* ResultBox::create() { return engine::createAndInit<ResultBox>(); }

bool ResultBox::init() {
    if (!IconTouchItem::init()) return false;
    _page = nullptr;
    _isEffect = false;
    return true;
}

// The item type and goods values stay as they were, so set the chest up again before opening it.
void ResultBox::resetBox() {
    _chestKind = -1;
    removeChildByTag(kContentTag, true);
}

// The item type decides which goods fields makeContent reads, so the setter called with it must
// match: a material needs setupWithMatID, an equipment setupWithEquipID.
void ResultBox::setupWithLayer(BaseResult* page, int itemType, int chestKind) {
    _page = page;
    _itemType = itemType;
    _chestKind = chestKind;
}

void ResultBox::setupWithAnimalID(int animalId, int rare, int star) {
    _animalID = animalId;
    _animalRare = rare;
    _animalStar = star;
}

void ResultBox::playEnter() {
    // Kind 1 plays "play_enter_silver"; -1 or any other kind outside 0 to 2 plays
    // "play_enter_none".
    widgets::runTimeline(this, isChest(_chestKind) ? kEnterTimelines[_chestKind] : "play_enter_none");
}

void ResultBox::playOpenEffect() {
    SoundController::getInstance()->playSound(kOpenSound);
    // Only the three chests have an opening; any other kind shows its goods
    // at once so that the next chest still follows.
    if (!isChest(_chestKind) || !widgets::runTimeline(this, kOpenTimelines[_chestKind])) finishOpen();
}

engine::Node* ResultBox::makeContent() const {
    switch (_itemType) {
        case ITEM_TYPE_ANIMAL: {
            auto* icon = readIcon<AnimalIconItem>("Elm_AnimalIcon.uilx");
            if (icon) icon->setupWithAnimalID(_animalID, _animalRare, _animalStar);
            return icon;
        }
        case ITEM_TYPE_EQUIPMENT: {
            auto* icon = readIcon<EquipIconItem>("Elm_EquipIcon.uilx");
            if (icon) icon->setupWithEquipID(_equipID);
            return icon;
        }
        case ITEM_TYPE_MATERIAL: {
            auto* icon = readIcon<StackMaterialIconItem>("Elm_StackMaterialIconItem.uilx");
            if (!icon) return nullptr;
            icon->setupWithMaterialID(_materialID);
            icon->setStackDisplayNum(_materialCount);
            return icon;
        }
        case ITEM_TYPE_RAID_CARD:
            return stackIcon(&StackMaterialIconItem::setupWithRaidCard, _raidCount);
        case ITEM_TYPE_RIFT_COIN:
            return stackIcon(&StackMaterialIconItem::setupWithRiftCoin, _riftCount);
        case ITEM_TYPE_DIAMOND:
            return stackIcon(&StackMaterialIconItem::setupWithDiamond, _diamondCount);
        case ITEM_TYPE_RAGE_FRUIT:
            return stackIcon(&StackMaterialIconItem::setupWithRageFruit, _rageFruitCount);
        // A type without an icon leaves the chest empty; finishOpen accepts the null and still
        // reports to the page.
        default:
            return nullptr;
    }
}

void ResultBox::finishOpen() {
    setIsEffect(true);
    // Clears an icon from an earlier opening so that two do not share the tag.
    removeChildByTag(kContentTag, true);
    if (engine::Node* content = makeContent()) {
        const engine::Size& size = getContentSize();
        // Centres the icon in the chest: a content size of 100 by 80 puts it at (50, 40).
        content->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(content, 0, kContentTag);
    }
    // With the card up, the report to the page waits for cardClosed. If the card cannot be shown,
    // control falls through and reports now, so the page is told once on either path.
    if (_itemType == ITEM_TYPE_ANIMAL && showAnimalCard()) return;
    openFinished();
}

bool ResultBox::showAnimalCard() {
    // -1 is the field's starting value, meaning no animal was set.
    if (_animalID < 0) return false;
    engine::Node* layer =
        SceneManager::getInstance()->showAnimalCardLayerWithAnimalDesc(_animalID, _animalRare, _animalStar);
    auto* card = dynamic_cast<AnimalCardLayer*>(layer);
    if (!card) {
        // Without the card the row must still go on.
        ENGINE_WARN("result chest: the card of animal %d cannot be shown", _animalID);
        return false;
    }
    // Makes the card call cardClosed on this chest, which resumes the row.
    card->setDelegate(this);
    return true;
}

void ResultBox::cardClosed() { openFinished(); }

void ResultBox::openFinished() {
    if (_page) _page->boxOpenFinish();
}

engine::MenuHandler ResultBox::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler ResultBox::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    // The name must match the callback in the chest's opening timelines; without this handler a
    // chest with a timeline would play but not show its goods.
    if (target == this && name == "finishOpen") return [this](engine::Node*) { finishOpen(); };
    return {};
}

engine::ControlHandler ResultBox::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
