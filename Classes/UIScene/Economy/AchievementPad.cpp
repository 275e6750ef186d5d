/*
 * Draws one achievement from three inputs: its description row, the progress and the number of
 * claimed tiers. tiersOf turns these into indices and counts, and resetPad uses them to fill the
 * texts, show one reward and choose a timeline. A press is passed to the owner page; once the
 * claim is granted the page calls playGetEffect, and completeOver ends the animation by redrawing
 * the pad from the stored steps.
 */
#include "UIScene/Economy/AchievementPad.h"

#include <algorithm>
#include <string>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/AchievementManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Economy/AchievementLayer.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string localized(const engine::Variant& key) {
    return LocalizationManager::getInstance()->getLocalStringByKey(key.asString());
}

}  // namespace

AchievementPad* AchievementPad::create() { return engine::createAndInit<AchievementPad>(); }

// Pure calculation without any node access. With thresholds 10, 50, 100, progress 60 and 1 tier
// claimed, two tiers are reached, next is 100 and shown is 1, the second tier, which is still to
// be claimed.
AchievementPad::Tiers AchievementPad::tiersOf(const engine::VariantMap& row, int progress, int claimed) {
    Tiers tiers;
    const engine::VariantList& thresholds = engine::lookup(row, "AchievementRequire").asList();
    tiers.count = static_cast<int>(thresholds.size());
    tiers.reached = AchievementManager::countReachedLevels(thresholds, progress);
    if (!thresholds.empty()) {
        // Starts from the last threshold, so it remains when the loop finds none above the
        // progress. The comparison is strict: progress equal to a threshold has met it. The search
        // takes the first match and so expects ascending thresholds.
        tiers.next = thresholds.back().asInt();
        for (const engine::Variant& threshold : thresholds)
            if (threshold.asInt() > progress) {
                tiers.next = threshold.asInt();
                break;
            }
    }
    const int descriptions = static_cast<int>(engine::lookup(row, "AchievementDesArray").size());
    // Once every tier is claimed the last description stays: 3 claimed of 3 gives index 2. Without
    // descriptions the minimum is -1 and is raised to 0, so callers must still check for an empty
    // list.
    tiers.shown = std::max(0, std::min(claimed, descriptions - 1));
    return tiers;
}

void AchievementPad::setupWithAchievementID(int id, AchievementLayer* owner) {
    // The tag has to be set before resetPad, which takes the achievement id from it.
    setTag(id);
    _owner = owner;
    _canGet = false;
    _busy = false;
    if (auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBar))) bar->setupBar();
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(kBackgroundFrame)) {
        const engine::Size size = getContentSize();
        background->setPosition(size.width / 2, size.height / 2);
        // The low z order keeps the background beneath the pad's other children. Each call adds a
        // new one, so a pad is set up once.
        addChild(background, -100);
    }
    resetPad();
}

void AchievementPad::hideRewards() {
    // The range also covers the count and its decoration. showReward only turns nodes on, so
    // without this step the icon of an earlier tier would stay visible.
    for (int tag = kFirstReward; tag <= kLastReward; ++tag) show(getChildByTag(tag), false);
}

void AchievementPad::showReward(const engine::VariantMap& bonus) {
    const int type = engine::lookup(bonus, "BonusType").asInt();
    const int count = engine::lookup(bonus, "BonusNum").asInt();
    int icon = -1;
    // Types that are not listed show no reward at all. Those that only choose an icon go on to the
    // shared count display below the switch.
    switch (type) {
        case 0:
            icon = kGoldIcon;
            break;
        case 2:
            icon = kDiamondIcon;
            break;
        case 4:
            if (auto* equip = dynamic_cast<EquipIconItem*>(getChildByTag(kEquipIcon))) {
                // For equipment BonusNum carries the equip id, not an amount, so this case returns
                // without showing a count.
                equip->setupWithEquipID(count);
                equip->setVisible(true);
            }
            return;
        case 5:
            if (auto* material = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kMaterialIcon))) {
                material->setupWithMaterialID(engine::lookup(bonus, "BonusID").asInt());
                // The amount appears in the pad's own count label, so the icon's number is hidden.
                material->hideDisplayNum();
                material->setVisible(true);
            }
            show(getChildByTag(kCount), true);
            LabelText::set(getChildByTag(kCount), std::to_string(count));
            return;
        case 6:
            icon = kRaidCardIcon;
            break;
        case 8:
            icon = kFeatIcon;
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
            return;
    }
    show(getChildByTag(icon), true);
    show(getChildByTag(kCountDecoration), true);
    show(getChildByTag(kCount), true);
    LabelText::set(getChildByTag(kCount), std::to_string(count));
}

void AchievementPad::resetPad() {
    AchievementManager* achievements = AchievementManager::getInstance();
    const int id = getTag();
    const engine::VariantMap row = achievements->getAchievementDesc(id);
    const int progress = achievements->getAchievementStep(id);
    const int claimed = achievements->getRewardStep(id);
    const Tiers tiers = tiersOf(row, progress, claimed);

    LabelText::set(getChildByTag(kTitle), localized(engine::lookup(row, "AchievementTitle")));
    const engine::VariantList& descriptions = engine::lookup(row, "AchievementDesArray").asList();
    // A row without descriptions shows none rather than reading before the list.
    LabelText::set(getChildByTag(kDescription), descriptions.empty()
                                                    ? std::string()
                                                    : localized(descriptions[static_cast<std::size_t>(tiers.shown)]));

    hideRewards();
    const engine::VariantList& bonuses = engine::lookup(row, "AchievementBonusArray").asList();
    // shown is limited by the number of descriptions, not of bonuses, so a shorter bonus list
    // needs its own check.
    if (tiers.shown < static_cast<int>(bonuses.size()))
        showReward(bonuses[static_cast<std::size_t>(tiers.shown)].asMap());

    // Reached above claimed means a tier can be claimed, such as 2 reached and 1 claimed. Equal
    // numbers mean the next tier is in progress, or everything is finished once claimed equals the
    // tier count.
    if (tiers.reached > claimed) {
        widgets::runTimeline(this, "arrange_get");
        _canGet = true;
    } else if (tiers.reached == claimed && claimed < tiers.count) {
        widgets::runTimeline(this, "arrange_normal");
        auto* bar = dynamic_cast<ClipBar*>(getChildByTag(kBar));
        // Accumulating achievements show real numbers: progress 30 towards 100 fills the bar to
        // 0.3, with the cast preventing integer division. The others are either met or not, and
        // here not, so they show 0 of 1 and an empty bar.
        if (engine::lookup(row, "IsAccumulation").asBool()) {
            LabelText::set(getChildByTag(kProgress), std::to_string(progress));
            LabelText::set(getChildByTag(kThreshold), std::to_string(tiers.next));
            // A threshold of 0 is met by any progress: a full bar, not a NaN.
            if (bar) bar->setBarRate(tiers.next > 0 ? static_cast<float>(progress) / tiers.next : 1.0f);
        } else {
            LabelText::set(getChildByTag(kProgress), "0");
            LabelText::set(getChildByTag(kThreshold), "1");
            if (bar) bar->setBarRate(0.0f);
        }
        _canGet = false;
    } else if (tiers.reached == claimed) {
        // This also hides the last tier's reward, which was turned on a few steps earlier.
        arrangeFinish();
        _canGet = false;
    }

    if (engine::Node* mark = getChildByTag(kMark)) mark->setVisible(id == kMarkedAchievement);
}

void AchievementPad::arrangeFinish() {
    hideRewards();
    widgets::runTimeline(this, "arrange_finish");
}

void AchievementPad::playGetEffect() {
    hideRewards();
    widgets::runTimeline(this, "play_finish");
    // Blocks further presses on this pad until completeOver runs, which the layout can reach by
    // name through onResolveCallFuncSelector.
    _busy = true;
}

void AchievementPad::playGetSound() { SoundController::getInstance()->playSound(kGetSound); }

void AchievementPad::getPress(engine::Ref*) {
    if (_busy || !_owner) return;
    _owner->getPress(getTag());
}

void AchievementPad::playFinishSound(engine::Node*) { SoundController::getInstance()->playSound(kCompleteSound); }

void AchievementPad::completeOver(engine::Node*) {
    TutorialTriggers::raise(TutorialEvent::AchievementPadCompleted);
    // Reads the reward step that the page stored on the claim, so the pad moves on to the next
    // tier or to its finished look. Presses are allowed again only after that.
    resetPad();
    _busy = false;
}

engine::MenuHandler AchievementPad::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this || name != "getPress") return {};
    return [this](engine::Ref* sender) { getPress(sender); };
}

engine::CallFuncHandler AchievementPad::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "playFinishSound") return [this](engine::Node* sender) { playFinishSound(sender); };
    if (name == "completeOver") return [this](engine::Node* sender) { completeOver(sender); };
    return {};
}
