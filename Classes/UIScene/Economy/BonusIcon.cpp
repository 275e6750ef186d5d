/*
 * Fills one calendar day from an entry of goods type, goods values and VIP level, and closes the
 * dialog once its claim animation is over. The day number comes from the node tag, so the caller
 * sets the tag before setupWithItemDesc. That method lets rewardIcon turn the type into a node and
 * a count, then places both. The timeline callback reaches the dialog through the pointer given to
 * setBonusLayer.
 */
#include "UIScene/Economy/BonusIcon.h"

#include <cstdio>
#include <string>

#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/Economy/TotalBonusLayer.h"

BonusIcon* BonusIcon::create() { return engine::createAndInit<BonusIcon>(); }

// Types 3, 4 and 5 build their icon from a layout, the others take a sprite frame from kFrames by
// index. The count means something only with a non-null result: a layout that fails to load
// returns null after the count is written.
engine::Node* BonusIcon::rewardIcon(int type, const engine::VariantList& values, int* count) const {
    static const char* const kFrames[12] = {"loginbonus_icon_gold.png",
                                            nullptr,
                                            "loginbonus_icon_diamond.png",
                                            nullptr,
                                            nullptr,
                                            nullptr,
                                            "loginbonus_icon_sweep_ticker.png",
                                            "loginbonus_icon_rift_coin.png",
                                            "loginbonus_icon_feat.png",
                                            "loginbonus_icon_energy_claw.png",
                                            "loginbonus_icon_exp.png",
                                            "loginbonus_icon_rage_fruit.png"};
    // With type 5 and values [30, 4] the icon is set up for material 30 and the count becomes 4.
    // Types 3 and 4 count as 1 whatever stands here.
    const int second = values.size() > 1 ? values[1].asInt() : 0;
    switch (type) {
        case 3:
            *count = 1;
            if (auto* animal =
                    dynamic_cast<AnimalIconItem*>(LayoutManager::readNodeGraph("Elm_AnimalBonusIcon.uilx", nullptr))) {
                animal->setupWithAnimalDesc(values);
                return animal;
            }
            return nullptr;
        case 4:
            *count = 1;
            if (auto* equip =
                    dynamic_cast<EquipIconItem*>(LayoutManager::readNodeGraph("Elm_EquipIcon.uilx", nullptr))) {
                equip->setupWithEquipID(values.empty() ? 0 : values[0].asInt());
                return equip;
            }
            return nullptr;
        case 5:
            *count = second;
            if (auto* material = dynamic_cast<StackMaterialIconItem*>(
                    LayoutManager::readNodeGraph("Elm_StackMaterialIconItem.uilx", nullptr))) {
                material->setupWithMaterialID(values.empty() ? 0 : values[0].asInt());
                material->hideDisplayNum();
                return material;
            }
            return nullptr;
        default:
            break;
    }
    // The range test has to precede the index. Slot 1 is null and has no case above, so type 1
    // ends here just as -1 and 12 do.
    if (type < 0 || type > 11 || !kFrames[type]) return nullptr;
    *count = second;
    return engine::Sprite::createWithSpriteFrameName(kFrames[type]);
}

void BonusIcon::setupWithItemDesc(const engine::VariantList& entry) {
    LabelText::set(getChildByTag(kDay), std::to_string(getTag() + 1));
    const int vip = entry.size() > 2 ? entry[2].asInt() : 0;
    if (auto* badge = dynamic_cast<engine::Sprite*>(getChildByTag(kVipBadge))) {
        if (vip < 1) {
            badge->setVisible(false);
        } else {
            char frame[32];
            // Level 3 gives vip_3_double.png. The fixed part is 15 characters, so 32 bytes hold
            // the name for any int.
            std::snprintf(frame, sizeof frame, kVipFrame, vip);
            if (engine::SpriteFrame* found = LocalizationManager::getInstance()->getSpriteFrameByFileName(frame))
                badge->setSpriteFrame(found);
            badge->setVisible(true);
        }
    }
    const int type = entry.empty() ? -1 : entry[0].asInt();
    // The conditional yields a temporary list, which this const reference keeps alive to the end
    // of the method.
    const engine::VariantList& values = entry.size() > 1 ? entry[1].asList() : engine::VariantList();
    int count = 0;
    // A type without an icon leaves the holder and the count empty.
    engine::Node* icon = rewardIcon(type, values, &count);
    engine::Node* holder = getChildByTag(kHolder);
    if (icon && holder) holder->addChild(icon);
    LabelText::set(getChildByTag(kCount), icon ? std::to_string(count) : std::string());
}

void BonusIcon::arrangeState(bool claimed) {
    widgets::runTimeline(this, claimed ? "arrange_claimed" : "arrange_normal");
}

engine::CallFuncHandler BonusIcon::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this || name != "animationOver") return {};
    // The dialog pointer is read when the callback runs, so it may be set after the layout has
    // resolved its selectors.
    return [this](engine::Node*) {
        if (_bonusLayer) _bonusLayer->closeDialog();
    };
}
