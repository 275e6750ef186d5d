/*
 * Fills the row from one description map, looked up by animal and star, and later answers for its
 * text. Set-up stores localisation keys, and getSkillDescOf turns a key into text only when asked,
 * so set-up has to come first.
 */
#include "UIScene/Collection/AnimalLeaderSkillItem.h"

#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

AnimalLeaderSkillItem* AnimalLeaderSkillItem::create() { return engine::createAndInit<AnimalLeaderSkillItem>(); }

void AnimalLeaderSkillItem::setupWithAnimalID(int animalID, int star) {
    setIsSkillLock(false);
    widgets::runTimeline(this, "arrange_normal");
    const engine::VariantMap desc = PlayerManager::getInstance()->getAnimalLeaderSkillDescByAnimalID(animalID, star);
    // A key absent from the map gives an empty Variant, and the const map is left unchanged.
    auto field = [&desc](const char* key) -> engine::Variant {
        auto it = desc.find(key);
        return it != desc.end() ? it->second : engine::Variant();
    };
    widgets::showFrame(getChildByTag(0), field("LeadSkillIcon").asString());
    if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(2)))
        name->setLocKey(field("LeadSkillName").asString());
    const engine::Variant lines = field("LeadSkillDes");
    if (lines.isList()) {
        _descKeys[0] = lines.size() > 0 ? lines.at(std::size_t{0}).asString() : std::string();
        _descKeys[1] = lines.size() > 1 ? lines.at(std::size_t{1}).asString() : std::string();
    } else {
        _descKeys[0] = lines.asString();
        _descKeys[1].clear();
    }
    _descKeys[2].clear();
    widgets::showFrame(getChildByTag(3), engine::formatText("Animal_Detail_star_%d.png", star));
}

std::string AnimalLeaderSkillItem::getSkillDescOf(int line) const {
    LocalizationManager* texts = LocalizationManager::getInstance();
    if (line == 0 || line == 1) return texts->getLocalStringByKey(_descKeys[line]);
    if (line == 2) return " ";
    return "";
}
