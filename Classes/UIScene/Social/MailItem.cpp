/*
 * Picks a timeline and an amount text by item type, then applies both in one place after the
 * switch. A type without a case returns before that and leaves the tile as its layout built it.
 */
#include "UIScene/Social/MailItem.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"

MailItem* MailItem::create() { return engine::createAndInit<MailItem>(); }

void MailItem::setupWithTypeID(int itemType, const engine::VariantList& goods) {
    // An empty list counts as 0, so the first element is never read from it.
    const int amount = goods.empty() ? 0 : goods[0].asInt();
    const char* timeline = nullptr;
    std::string text = std::to_string(amount);
    switch (itemType) {
        case 0:
            timeline = "arrange_gold";
            text = LocalizationManager::getGoldDisplayContent(amount);
            break;
        case 2:
            timeline = "arrange_diamond";
            break;
        case 6:
            timeline = "arrange_raid";
            break;
        case 8:
            timeline = "arrange_feat";
            break;
        case 9:
            timeline = "arrange_energy";
            // goods[0] is the new total here, not an addition: with 120 in the mail and 50 held,
            // the label reads 70.
            text = std::to_string(amount - PlayerManager::getInstance()->getPlayerEnergy());
            break;
        case 11:
            timeline = "arrange_rage_fruit";
            break;
        default:
            return;
    }
    widgets::runTimeline(this, timeline);
    LabelText::set(getChildByTag(kAmountTag), text);
}
