/*
 * Compares an owned animal with itself one rare lower and, if the step brought a skill, describes
 * that skill. The player data already holds the new rare when the dialog is set up, so the earlier
 * state is rebuilt by asking for rare - 1 at the same star. Stats are computed and written by the
 * evolve result's static helpers. Pressing OK hands the remembered list id back to the hub.
 */
#include "UIScene/Collection/AnimalRareUpResultDialog.h"

#include "Core/LabelText.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailIcon.h"
#include "UIScene/Collection/AnimalEvolveResultDialog.h"
#include "UIScene/UIScene.h"

AnimalRareUpResultDialog* AnimalRareUpResultDialog::create() {
    return engine::createAndInit<AnimalRareUpResultDialog>();
}

void AnimalRareUpResultDialog::setupWithScene(HubScene* scene, int listID) {
    AlertDialog::setupWithScene(scene);
    _listID = listID;
    PlayerManager* player = PlayerManager::getInstance();
    const int id = player->getAnimalIDByListID(listID);
    const int rare = player->getAnimalRareByListID(listID);
    const int star = player->getAnimalStarByListID(listID);
    for (int tag : {0, 1})
        if (auto* icon = dynamic_cast<AnimalDetailIcon*>(getChildByTag(tag))) {
            // Tag 0 shows the earlier rare and tag 1 the current one: an animal now at rare 3
            // appears as 2 and 3. The star is the same in both.
            icon->setupWithAnimalID(id, tag == 0 ? rare - 1 : rare, star);
            icon->hidePreviewIcon();
        }
    int before[4], after[4];
    AnimalEvolveResultDialog::statsOf(listID, rare - 1, star, before);
    AnimalEvolveResultDialog::statsOf(listID, rare, star, after);
    AnimalEvolveResultDialog::writeStats(this, 3, before);
    AnimalEvolveResultDialog::writeStats(this, 7, after);
    const int countBefore = PlayerManager::getAnimalSkillCountByRare(rare - 1);
    const int countAfter = PlayerManager::getAnimalSkillCountByRare(rare);
    // Equal counts mean that this rare brings no skill, so the skill children from tag 12 on are
    // left unwritten.
    if (countBefore == countAfter) {
        widgets::runTimeline(this, "arrange_normal");
        return;
    }
    widgets::runTimeline(this, "arrange_skill_unlock");
    // Skill indexes start at 0, so the newest is the count less one: going from 2 skills to 3
    // shows index 2. One skill is described, the last, whatever the size of the rise.
    const int index = countAfter - 1;
    const engine::VariantMap skill = player->getAnimalSkillDescByListID(listID, index);
    auto field = [&skill](const char* key) {
        auto it = skill.find(key);
        return it != skill.end() ? it->second : engine::Variant();
    };
    widgets::showFrame(getChildByTag(12), field("SkillIcon").asString());
    if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(13)))
        name->setLocKey(field("SkillName").asString());
    const engine::Variant lines = field("SkillDes");
    const int row = field("SkillRow").asInt();
    const int level = player->getAnimalSkillLevelByListID(listID, index);
    // A list fills up to three lines. Without one, "SkillText" goes on the first line, and the
    // remaining labels are set to an empty string so that no layout text stays in them.
    for (std::size_t i = 0; i < 3; ++i) {
        std::string key;
        if (lines.isList())
            key = i < lines.size() ? lines.at(i).asString() : std::string();
        else if (i == 0)
            key = field("SkillText").asString();
        LabelText::set(getChildByTag(14 + static_cast<int>(i)),
                       key.empty() ? std::string() : player->getFinalAnimalSkillDescByAnimalID(row, key, level, false));
    }
}

void AnimalRareUpResultDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // The id is copied and no member is read after the call, so nothing here depends on the dialog
    // outliving it; the hub owns this dialog.
    const int listID = _listID;
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showAnimalDetailDialogByListID(listID, 1, 1);
}
