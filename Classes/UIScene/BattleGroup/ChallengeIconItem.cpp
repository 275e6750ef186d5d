/*
 * Fills one cell of the challenge list from the challenge manager's progress and decides whether
 * it takes touches. Both setup methods play the timeline of the state they find and set the touch
 * flag, which onTouchBegan tests before the base class hears of the touch. Presses and holds that
 * pass the base test go on to the delegates.
 */
#include "UIScene/BattleGroup/ChallengeIconItem.h"

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/ChallengeManager.h"
#include "engine/base/Log.h"

namespace {

enum : int {
    kProgressTag = 0,
    kBonusTag = 1,
    kFirstTitleTag = 2,
};

}  // namespace

ChallengeIconItem* ChallengeIconItem::create() { return engine::createAndInit<ChallengeIconItem>(); }

bool ChallengeIconItem::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!_touchable) return false;
    return IconTouchItem::onTouchBegan(touch, event);
}

// A refusal by the base class ends the press before the delegate is told. Without a delegate the
// press still counts as taken.
bool ChallengeIconItem::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    if (_pressDelegate) _pressDelegate->itemPressed(this);
    return true;
}

bool ChallengeIconItem::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    if (_holdDelegate) _holdDelegate->itemHold(this);
    return true;
}

// The tag carries the stage id to the page, which reads it back on a press.
void ChallengeIconItem::setupByStageID(int stage) {
    setTag(stage);
    LocalizationManager* texts = LocalizationManager::getInstance();
    for (int line = 1; line <= 3; ++line) {
        const std::string key = engine::formatText("CHALLENGE_%d_LEVEL_TITLE_LINE_%d", stage, line);
        LabelText::set(getChildByTag(kFirstTitleTag + line - 1), texts->getLocalStringByKey(key));
    }
    ChallengeManager* challenges = ChallengeManager::getInstance();
    const int count = challenges->getLevelCountOfChallengeStage(stage);
    // Levels count from 0: a negative value means locked, and a value equal to the count means
    // finished. With 5 levels, a current of 2 shows "3 / 5" and the bonus of level 2, while 5 runs
    // the complete timeline.
    const int current = challenges->getCurrentLevelOfStageID(stage);
    if (current < 0) {
        widgets::runTimeline(this, "arrange_lock");
        // A locked stage previews its first level, as the negative value is no level to look up.
        LabelText::set(getChildByTag(kProgressTag), engine::formatText("%d / %d", 1, count));
        LabelText::set(getChildByTag(kBonusTag), engine::formatText("%d", challenges->getLevelBonus(stage, 0)));
        _touchable = false;
    } else if (current < count) {
        widgets::runTimeline(this, "arrange_normal");
        LabelText::set(getChildByTag(kProgressTag), engine::formatText("%d / %d", current + 1, count));
        LabelText::set(getChildByTag(kBonusTag), engine::formatText("%d", challenges->getLevelBonus(stage, current)));
        _touchable = true;
    } else {
        widgets::runTimeline(this, "arrange_complete");
        _touchable = false;
    }
}

// Sets no tag, so the page has to give this cell one itself.
void ChallengeIconItem::setupLockStage() {
    _touchable = false;
    widgets::runTimeline(this, "arrange_coming_soon");
}
