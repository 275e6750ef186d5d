/*
 * Draws one daily quest from two sources in DailyQuestManager: the description row gives texts,
 * reward and shortcut, the quest info gives progress and state. setupWithDailyID fills the fixed
 * parts and ends in arrangeStatus, which picks the look for the state. A claim goes through the
 * owning page to the server; on success the page calls playFinish, and the finishOver callback
 * then redraws the pad from the updated state.
 */
#include "UIScene/Economy/DailyQuestPad.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/DailyQuestManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Economy/AchievementPad.h"
#include "UIScene/Economy/DailyQuestLayer.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string localized(const engine::VariantMap& row, const char* key) {
    return LocalizationManager::getInstance()->getLocalStringByKey(engine::lookup(row, key).asString());
}

}  // namespace

DailyQuestPad* DailyQuestPad::create() { return engine::createAndInit<DailyQuestPad>(); }

void DailyQuestPad::setupWithDailyID(int questID, DailyQuestLayer* owner) {
    _questID = questID;
    _owner = owner;
    _busy = false;
    const engine::VariantMap row = DailyQuestManager::getInstance()->getQuestDesc(questID);
    const engine::Variant& go = engine::lookup(row, "QuestGo");
    // 0 is a real shortcut code, so a row without QuestGo must become -1 and not the 0 of an empty
    // value.
    _goID = go.isNull() ? -1 : go.asInt();
    LabelText::set(getChildByTag(kTitle), localized(row, "QuestTitle"));
    LabelText::set(getChildByTag(kDescription), localized(row, "QuestDes"));
    // The range covers every reward icon, the count and its decoration, so a pad that is set up
    // again keeps nothing of the earlier reward.
    for (int tag = kFirstReward; tag <= kLastReward; ++tag) show(getChildByTag(tag), false);

    // The meaning depends on the bonus type. Type 0 with value 500 shows the gold icon and the
    // number 500; type 4 with value 500 shows the icon of equipment 500 and no number, because
    // icon stays -1.
    const int count = engine::lookup(row, "QuestBonusValue").asInt();
    int icon = -1;
    switch (engine::lookup(row, "QuestBonusType").asInt()) {
        case 0:
            icon = kGoldIcon;
            break;
        case 2:
            icon = kDiamondIcon;
            break;
        case 4:
            if (auto* equip = dynamic_cast<EquipIconItem*>(getChildByTag(kEquipIcon))) {
                equip->setupWithEquipID(count);
                equip->setVisible(true);
            }
            break;
        case 6:
            icon = kRaidCardIcon;
            break;
        case 9:
            icon = kEnergyIcon;
            break;
        case 10:
            icon = kExpIcon;
            break;
        case 11:
            icon = kRageFruitIcon;
            break;
        default:
            break;
    }
    if (icon >= 0) {
        show(getChildByTag(icon), true);
        show(getChildByTag(kCountDecoration), true);
        show(getChildByTag(kCount), true);
        LabelText::set(getChildByTag(kCount), std::to_string(count));
    }
    arrangeStatus();
}

// Safe to call again whenever the manager's state changes, as it reads everything afresh. An entry
// with fewer than three values leaves the present look alone.
void DailyQuestPad::arrangeStatus() {
    DailyQuestManager* quests = DailyQuestManager::getInstance();
    const engine::VariantList entry = quests->getQuestInfo(_questID);
    if (entry.size() < 3) return;
    const int progress = entry[1].asInt();
    const int state = entry[2].asInt();
    const int requirement = engine::lookup(quests->getQuestDesc(_questID), "QuestRequire").asInt();
    switch (state) {
        case DailyQuestManager::kStateCompleted:
            widgets::runTimeline(this, "arrange_get");
            break;
        case DailyQuestManager::kStateRewardTaken:
            widgets::runTimeline(this, "arrange_finish");
            break;
        case DailyQuestManager::kStateInProgress:
            // The monthly-card quest leaves the switch here, so its bar and progress labels are
            // not touched.
            if (_questID == kMonthlyCardQuest) {
                widgets::runTimeline(this, "arrange_moon");
                break;
            }
            widgets::runTimeline(this, _goID < 0 ? "arrange_normal" : "arrange_normal_go");
            // The cast forces a float division: 3 of 4 gives 0.75, where an integer division would
            // give 0.
            if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBar))) {
                bar->setupBar();
                // A requirement of 0 is met at once: a full bar, not a NaN.
                bar->setBarRate(requirement > 0 ? static_cast<float>(progress) / requirement : 1.0f);
            }
            LabelText::set(getChildByTag(kProgress), std::to_string(progress));
            LabelText::set(getChildByTag(kRequirement), std::to_string(requirement));
            break;
        default:
            break;
    }
}

// Marks the quest finished in the manager at once, while the pad changes its look only in
// finishOver. Until then _busy turns away further claim presses.
void DailyQuestPad::playFinish() {
    widgets::runTimeline(this, "play_finish");
    DailyQuestManager::getInstance()->finishQuest(_questID);
    _busy = true;
}

// _busy is still false between the press and the server's reply; in that span the page's own
// blocked() test holds back a second claim.
void DailyQuestPad::getPress(engine::Ref*) {
    if (_busy || !_owner) return;
    _owner->getPress(_questID);
}

void DailyQuestPad::goPress(engine::Ref*) {
    if (_owner) _owner->goPress(_goID);
}

void DailyQuestPad::playFinishSound(engine::Node*) {
    SoundController::getInstance()->playSound(AchievementPad::kCompleteSound);
}

// The new look is drawn before _busy is cleared, so a claim press is accepted again only after the
// pad shows its current state. The tutorial event comes last and finds the pad settled.
void DailyQuestPad::finishOver(engine::Node*) {
    arrangeStatus();
    if (_owner) _owner->padFinishOver();
    _busy = false;
    TutorialTriggers::raise(TutorialEvent::DailyQuestPadFinished);
}

engine::MenuHandler DailyQuestPad::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "getPress") return [this](engine::Ref* sender) { getPress(sender); };
    if (name == "goPress") return [this](engine::Ref* sender) { goPress(sender); };
    return {};
}

engine::CallFuncHandler DailyQuestPad::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "playFinishSound") return [this](engine::Node* sender) { playFinishSound(sender); };
    if (name == "finishOver") return [this](engine::Node* sender) { finishOver(sender); };
    return {};
}
