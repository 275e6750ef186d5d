/*
 * Looks up an animal's row by id and writes its localized name and tips for one rare level into
 * the pad's labels.
 */
#include "UIScene/BattleGroup/AnimalStageDescPad.h"

#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "UIScene/BattleGroup/TableRow.h"
#include "engine/base/Ref.h"

AnimalStageDescPad* AnimalStageDescPad::create() { return engine::createAndInit<AnimalStageDescPad>(); }

void AnimalStageDescPad::setupWithAnimalID(int animalId, int rare) {
    const engine::Variant& row =
        tablerow::at(DataManager::getInstance()->getArrayByFileName("Animal_ID.plist"), animalId);
    const LocalizationManager* texts = LocalizationManager::getInstance();
    // A negative level is read as 0; cast as it stands, -1 would become a huge index.
    const std::size_t level = static_cast<std::size_t>(rare < 0 ? 0 : rare);
    LabelText::set(getChildByTag(0), texts->getLocalStringByKey(row["AnimalName"].at(level).asString()));
    // Tip 0 goes to child 1 and tip 2 to child 3, because child 0 holds the name.
    const engine::Variant& tips = row["AnimalTipsArray"].at(level);
    for (std::size_t line = 0; line < 3; ++line)
        LabelText::set(getChildByTag(static_cast<int>(line) + 1), texts->getLocalStringByKey(tips.at(line).asString()));
}
