/*
 * Fills a laid-out panel in one pass from two data tables: the set's row gives the piece ids and
 * the effect ids, and an effect id indexes the second table, whose text keys are localized into
 * the labels. Nothing is stored between calls, so a later call overwrites only the children it
 * reaches.
 */
#include "UIScene/Collection/SetEquipLayer.h"

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"

SetEquipLayer* SetEquipLayer::create() { return engine::createAndInit<SetEquipLayer>(); }

void SetEquipLayer::setupWithSetID(int setID, int mask) {
    DataManager* data = DataManager::getInstance();
    const engine::VariantList& sets = data->getArrayByFileName("SetEquipList.plist");
    // The set id is the row index itself; an id outside the table selects the null variant instead
    // of reading past the list.
    const engine::Variant& set = setID >= 0 && static_cast<std::size_t>(setID) < sets.size()
                                     ? sets[static_cast<std::size_t>(setID)]
                                     : engine::Variant::null();
    const engine::VariantList& pieces = set.at("SetEquipmentID").asList();
    int shown = 0;
    for (int k = 0; k < 3; ++k) {
        if ((mask & (1 << k)) == 0) continue;
        ++shown;
        // A selected bit beyond the set's piece list passes -2 as the id. Mask 5 fills icons 0 and
        // 2 and leaves icon 1 as it was.
        if (auto* icon = dynamic_cast<EquipIconItem*>(getChildByTag(kFirstIconTag + k)))
            icon->setupWithEquipID(static_cast<std::size_t>(k) < pieces.size() ? pieces[k].asInt() : -2);
    }
    // The count decides, not which bits are set: masks 3, 5 and 6 all give 2. An empty mask starts
    // no timeline.
    if (shown == 3)
        widgets::runTimeline(this, "arrange_3set");
    else if (shown == 2)
        widgets::runTimeline(this, "arrange_2set");
    else if (shown == 1)
        widgets::runTimeline(this, "arrange_none");

    LocalizationManager* texts = LocalizationManager::getInstance();
    const engine::VariantList& bonuses = data->getArrayByFileName("EquipmentSetList.plist");
    const engine::VariantList& effects = set.at("SetEffectID").asList();
    for (std::size_t b = 0; b < 2 && b < effects.size(); ++b) {
        const int effect = effects[b].asInt();
        // A bad effect id skips its label pair, which keeps its earlier text.
        if (effect < 0 || static_cast<std::size_t>(effect) >= bonuses.size()) continue;
        const engine::Variant& row = bonuses[static_cast<std::size_t>(effect)];
        // Two labels per bonus: b = 1 gives 3 + 2 = 5, so labels 5 and 6.
        const int first = kFirstBonusTag + 2 * static_cast<int>(b);
        LabelText::set(getChildByTag(first), texts->getLocalStringByKey(row.at("DescLine1").asString()));
        LabelText::set(getChildByTag(first + 1), texts->getLocalStringByKey(row.at("DescLine2").asString()));
    }
}
