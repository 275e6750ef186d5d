/*
 * Goes through the goods of a mail and, in one pass, builds a tile for each usable attachment and
 * credits it to the player, so setup with a mail must run just once for that mail. buildAttachment
 * handles a single entry; setupWithScene feeds it, places the tiles and then refreshes what
 * depends on the new goods. The rest keeps scroll bar and grid together: a drag becomes a fraction
 * from 0 at the top to 1 at the bottom, and the frame update sets the thumb from the grid's own
 * percentage.
 */
#include "UIScene/Social/MailItemDialog.h"

#include <algorithm>

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "UIScene/Social/MailItem.h"
#include "UIScene/Social/MailItemScroll.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Touch.h"

namespace {

// How many goods values each ItemType needs; 0 for the types a mail does
// not carry.
std::size_t valuesNeeded(int type) {
    // Must stay in step with the switch in buildAttachment. A type handled there but giving 0 here
    // is dropped before it reaches that switch, and a number too small here would let a case read
    // past the end of its list.
    switch (type) {
        case 0:
        case 2:
        case 6:
        case 8:
        case 11:
            return 1;
        case 3:
            return MailItemDialog::kAnimalDescLength;
        case 4:
        case 5:
        case 9:
            return 2;
        default:
            return 0;
    }
}

// Does no bounds check of its own; the callers rely on buildAttachment having compared the list's
// length with valuesNeeded.
int valueAt(const engine::VariantList& goods, std::size_t index) { return goods[index].asInt(); }

}  // namespace

MailItemDialog* MailItemDialog::create() { return engine::createAndInit<MailItemDialog>(); }

bool MailItemDialog::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                            const engine::Variant& value) {
    if (target != this || name != "scrollBarIndent") return false;
    // setupWithScene turns the indent into the ends of the bar, so a value set later does not move
    // them.
    setScrollBarIndent(value.asInt());
    return true;
}

engine::Node* MailItemDialog::buildAttachment(int type, const engine::VariantList& goods,
                                              engine::VariantList& animals) {
    const std::size_t needed = valuesNeeded(type);
    if (needed == 0) return nullptr;
    // Checked before anything is built or credited, so an attachment is never credited by half. An
    // entry of type 4 with a single value falls short of the 2 needed and is skipped; a longer
    // list passes.
    if (goods.size() < needed) {
        ENGINE_WARN("mail goods: type %d has %zu values of %zu; nothing credited", type, goods.size(), needed);
        return nullptr;
    }
    PlayerManager* player = PlayerManager::getInstance();
    // Gives null when the layout yields no MailItem. The cases that use it credit the goods all
    // the same, so the credit does not depend on the display.
    auto tile = [&]() {
        auto* item = dynamic_cast<MailItem*>(LayoutManager::readNodeGraph("Elm_MailItem.uilx", this));
        if (item) item->setupWithTypeID(type, goods);
        return item;
    };
    switch (type) {
        case 0: {
            MailItem* item = tile();
            player->addGold(valueAt(goods, 0));
            return item;
        }
        case 2: {
            MailItem* item = tile();
            player->addDiamond(valueAt(goods, 0));
            return item;
        }
        case 3: {
            auto* icon = dynamic_cast<AnimalIconItem*>(LayoutManager::readNodeGraph("Elm_AnimalIcon.uilx", this));
            if (icon) icon->setupWithAnimalDesc(goods);
            // A negative result keeps the animal out of the list for the card overlay; its icon is
            // returned either way.
            if (player->addAnimalByAnimalDesc(goods) >= 0) animals.push_back(goods);
            return icon;
        }
        case 4: {
            auto* icon = dynamic_cast<EquipIconItem*>(LayoutManager::readNodeGraph("Elm_EquipIcon.uilx", this));
            // The equipment id is the second value, while for materials in the next case the id is
            // the first. Swapping them would credit the wrong item.
            if (icon) icon->setupWithEquipID(valueAt(goods, 1));
            player->addEquipmentByEquipID(valueAt(goods, 1), valueAt(goods, 0));
            return icon;
        }
        case 5: {
            auto* icon = dynamic_cast<StackMaterialIconItem*>(
                LayoutManager::readNodeGraph("Elm_StackMaterialIconItem.uilx", this));
            if (icon) {
                icon->setStackNum(valueAt(goods, 1));
                icon->setupWithMaterialID(valueAt(goods, 0));
            }
            player->addMaterialByMatID(valueAt(goods, 0), valueAt(goods, 1));
            return icon;
        }
        case 6: {
            MailItem* item = tile();
            player->addRaidCard(valueAt(goods, 0));
            return item;
        }
        case 8: {
            MailItem* item = tile();
            player->addFeat(valueAt(goods, 0));
            return item;
        }
        case 9: {
            // Built first: the tile shows the gain over the current energy.
            MailItem* item = tile();
            // Energy is replaced, not increased: goods[0] becomes the player's energy and goods[1]
            // the energy time that goes with it.
            player->setPlayerEnergy(valueAt(goods, 0));
            player->setPlayerEnergyTime(valueAt(goods, 1));
            return item;
        }
        case 11: {
            MailItem* item = tile();
            player->rageFruitCount += valueAt(goods, 0);
            return item;
        }
        default:
            return nullptr;
    }
}

void MailItemDialog::setupWithScene(HubScene* scene, const engine::VariantMap& mail) {
    AlertDialog::setupWithScene(scene);
    _grid = dynamic_cast<MailItemScroll*>(getChildByTag(kGridTag));
    _barTrack = getChildByTag(kBarTrackTag);
    _barThumb = getChildByTag(kBarThumbTag);
    if (_barTrack) {
        // Takes the track's y as its centre and shortens the thumb's travel by the indent at both
        // ends. A track at y 200 with height 100 and indent 10 gives a top of 240 and a bottom of
        // 160.
        const float y = _barTrack->getPositionY();
        const float half = 0.5f * _barTrack->getContentSize().height;
        _barTop = y + half - static_cast<float>(_scrollBarIndent);
        _barBottom = y - half + static_cast<float>(_scrollBarIndent);
    }
    const engine::Variant& types = engine::lookup(mail, "typelist");
    const engine::Variant& goodsList = engine::lookup(mail, "goodslist");
    const std::size_t count = types.isList() ? types.size() : 0;
    // Sized for every entry of the type list, even those that end up without a tile, because tiles
    // are tagged and arranged by their index in that list.
    if (_grid) _grid->initContainer(static_cast<int>(count));
    engine::VariantList animals;
    for (std::size_t i = 0; i < count; ++i) {
        // Only pairs present in both lists are read.
        const engine::Variant& goods = goodsList.isList() && i < goodsList.size() ? goodsList.at(i) : engine::Variant();
        if (!goods.isList()) {
            ENGINE_WARN("mail goods: attachment %zu has no goods entry; nothing credited", i);
            continue;
        }
        engine::Node* tileNode = buildAttachment(types.at(i).asInt(), goods.asList(), animals);
        auto* tile = dynamic_cast<engine::Sprite*>(tileNode);
        // By now buildAttachment has credited the goods, so a missing tile or grid costs only the
        // display.
        if (!tile || !_grid) continue;
        // The tag is the attachment's index, so a skipped entry leaves a gap: if the middle one of
        // three makes no tile, the tags are 0 and 2.
        tile->setTag(static_cast<int>(i));
        _grid->addItem(tile);
    }
    if (_grid)
        for (std::size_t i = 0; i < count; ++i) _grid->arrangeItemOrder(static_cast<int>(i), static_cast<int>(i));
    // Waits until the loop has credited everything, so that this refresh and the navigator's work
    // from the final amounts.
    PlayerManager::getInstance()->refreshReformableAnimalArray();
    if (auto* hub = dynamic_cast<UIScene*>(scene))
        if (auto* nav = dynamic_cast<NavigatorLayer*>(hub->getNavLayer())) nav->updateAllState();
    scheduleUpdate();
    if (!animals.empty()) SceneManager::getInstance()->showAnimalCardLayer(animals);
}

void MailItemDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnFromDialog();
}

void MailItemDialog::setScrollPercent(float percent) {
    if (_barThumb) {
        // With a top of 240 and a bottom of 160, a percent of 0.25 puts the thumb at 220. The
        // limits go through min and max because std::clamp needs the lower one first, and an
        // indent above half the track's height puts _barTop below _barBottom.
        const float y = std::clamp(_barTop - percent * (_barTop - _barBottom), std::min(_barBottom, _barTop),
                                   std::max(_barBottom, _barTop));
        _barThumb->setPosition(_barThumb->getPositionX(), y);
    }
    if (_grid) _grid->setContentPercet(percent);
}

void MailItemDialog::syncScrollPercent() {
    // Goes through setScrollPercent, so the value read from the grid is also written back to it.
    if (_grid) setScrollPercent(_grid->getContentPercent());
}

void MailItemDialog::update(float) { syncScrollPercent(); }

void MailItemDialog::dragThumb(engine::Touch* touch) {
    const float range = _barTop - _barBottom;
    // Keeps the division below from dividing by zero, as when both ends are still 0, and ensures
    // that the clamp gets its limits in order.
    if (range <= 0.0f) return;
    const float y = std::clamp(convertTouchToNodeSpace(touch).y, _barBottom, _barTop);
    // Turns the height round, since y grows upwards: between 240 and 160, a touch at 220 gives
    // 0.25.
    setScrollPercent((_barTop - y) / range);
}

bool MailItemDialog::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !_barTrack) return false;
    // The hit test uses the track's own space, while dragThumb converts to the dialog's space, in
    // which the bar's ends are held. A touch anywhere on the track counts, and the thumb jumps to
    // it.
    const engine::Vec2 local = _barTrack->convertTouchToNodeSpace(touch);
    const engine::Size& size = _barTrack->getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    dragThumb(touch);
    return true;
}

void MailItemDialog::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // No hit test here: a finger that slides off the track goes on dragging, and the clamp in
    // dragThumb holds the thumb at the ends.
    if (touch) dragThumb(touch);
}
