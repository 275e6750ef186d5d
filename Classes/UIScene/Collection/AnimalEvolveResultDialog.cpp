/*
 * Shows an animal before and after a star increase: two icons, two columns of stats, the leader
 * skill and a closing timeline. setupWithScene expects the player data to hold the new star
 * already and works out the old state as star - 1. statsOf computes each column and writeStats
 * puts it into labels. OK sends the player back to the animal's detail dialog.
 */
#include "UIScene/Collection/AnimalEvolveResultDialog.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailIcon.h"
#include "UIScene/UIScene.h"

AnimalEvolveResultDialog* AnimalEvolveResultDialog::create() {
    return engine::createAndInit<AnimalEvolveResultDialog>();
}

// Level, equipment and slot counts come from the animal as it is now; only rare and star are the
// caller's. Two calls that differ in star therefore show the effect of the star alone.
void AnimalEvolveResultDialog::statsOf(int listID, int rare, int star, int out[4]) {
    PlayerManager* player = PlayerManager::getInstance();
    const int id = player->getAnimalIDByListID(listID);
    const int level = player->getAnimalLevelByListID(listID);
    int e[3], s[4];
    for (int i = 0; i < 3; ++i) e[i] = player->getAnimalEquipByListID(listID, i);
    for (int i = 0; i < 4; ++i) s[i] = player->getAnimalSlotCountByListID(listID, i);
    // The order HP, defend, attack, recover is also the order of the label tags, so it can't
    // change without the layout.
    out[0] = player->getAnimalHPByAnimalID(id, level, star, rare, e[0], e[1], e[2], s[0], s[1], s[2], s[3]);
    out[1] = player->getAnimalDefendByAnimalID(id, level, star, rare, e[0], e[1], e[2], s[0], s[1], s[2], s[3]);
    out[2] = player->getAnimalAttackByAnimalID(id, level, star, rare, e[0], e[1], e[2], s[0], s[1], s[2], s[3]);
    out[3] = player->getAnimalRecoverByAnimalID(id, level, star, rare, e[0], e[1], e[2], s[0], s[1], s[2], s[3]);
}

// Stat i goes to tag firstTag + i: 3 to 6 hold the old values, 7 to 10 the new ones.
void AnimalEvolveResultDialog::writeStats(engine::Node* root, int firstTag, const int stats[4]) {
    for (int i = 0; i < 4; ++i) LabelText::set(root->getChildByTag(firstTag + i), std::to_string(stats[i]));
}

void AnimalEvolveResultDialog::setupWithScene(HubScene* scene, int listID) {
    AlertDialog::setupWithScene(scene);
    _listID = listID;
    PlayerManager* player = PlayerManager::getInstance();
    const int id = player->getAnimalIDByListID(listID);
    const int rare = player->getAnimalRareByListID(listID);
    const int star = player->getAnimalStarByListID(listID);
    for (int tag : {0, 1})
        if (auto* icon = dynamic_cast<AnimalDetailIcon*>(getChildByTag(tag))) {
            // Tag 0 is the old state and tag 1 the new one: for an animal now at star 4 they show
            // 3 and 4.
            icon->setupWithAnimalID(id, rare, tag == 0 ? star - 1 : star);
            icon->hidePreviewIcon();
        }
    int before[4], after[4];
    statsOf(listID, rare, star - 1, before);
    statsOf(listID, rare, star, after);
    writeStats(this, 3, before);
    writeStats(this, 7, after);
    const engine::VariantMap leader = player->getAnimalLeaderSkillDescByAnimalID(id, star);
    // A missing key yields an empty Variant instead of adding an entry; the map is const.
    auto field = [&leader](const char* key) {
        auto it = leader.find(key);
        return it != leader.end() ? it->second : engine::Variant();
    };
    widgets::showFrame(getChildByTag(12), field("LeadSkillIcon").asString());
    if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(13)))
        name->setLocKey(field("LeadSkillName").asString());
    // The description may be a list of keys or a single one. A single key fills the first line and
    // leaves the second with an empty key; list entries past the second are not shown.
    const engine::Variant lines = field("LeadSkillDes");
    for (std::size_t i = 0; i < 2; ++i) {
        std::string key;
        if (lines.isList())
            key = i < lines.size() ? lines.at(i).asString() : std::string();
        else if (i == 0)
            key = lines.asString();
        // A localized label translates the key itself; for another kind of label the text is
        // looked up first.
        if (auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(14 + static_cast<int>(i))))
            label->setLocKey(key);
        else
            LabelText::set(getChildByTag(14 + static_cast<int>(i)),
                           LocalizationManager::getInstance()->getLocalStringByKey(key));
    }
    // One differing stat is enough: HP 100 to 100 but attack 30 to 35 plays
    // "arrange_skill_unlock".
    bool changed = false;
    for (int i = 0; i < 4; ++i) changed = changed || before[i] != after[i];
    widgets::runTimeline(this, changed ? "arrange_skill_unlock" : "arrange_no_attribute_add");
}

void AnimalEvolveResultDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // Copied to a local, so the call below does not depend on a member of this dialog.
    const int listID = _listID;
    // If the running scene is not a UIScene, the press just plays the sound.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showAnimalDetailDialogByListID(listID, 1, 1);
}
