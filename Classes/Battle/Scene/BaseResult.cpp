/*
 * Runs the battle result page as a chain of steps, each started by the end of the one before. The
 * stars come first, then the timelines that count up the gold, then the level-up pad if a level
 * was gained, and last the chests, opened one at a time. Timeline callbacks arrive through
 * onResolveCallFuncSelector, while the pad reports through levelUpOkPress. Where a star pad,
 * level-up pad or chest is absent, the code calls the next step itself. _isFinised marks the end
 * of the show and _isExit the end of the exit.
 */
#include "Battle/Scene/BaseResult.h"

#include <algorithm>

#include "Battle/Scene/BaseLevelup.h"
#include "Battle/Scene/ResultBox.h"
#include "Battle/Scene/ResultBoxTab.h"
#include "Battle/Scene/ResultVictoryStar.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/ItemType.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/SettleItemEntry.h"
#include "engine/base/Log.h"

namespace {

constexpr int kEntryHead = SettleItemEntry::kPayloadStart;

// Entry length the page reads for a type: the credited goods as the intake
// needs them, one count for rage fruit, nothing more for the rest.
int showLength(int itemType) {
    const int credited = SettleItemEntry::requiredLength(itemType);
    if (credited > 0) return credited;
    return itemType == ITEM_TYPE_RAGE_FRUIT ? kEntryHead + 1 : kEntryHead;
}

}  // namespace

BaseResult* BaseResult::create() { return engine::createAndInit<BaseResult>(); }

bool BaseResult::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    _shortPage = false;
    return true;
}

bool BaseResult::isShowableEntry(const engine::Variant& entry) {
    // The head is checked first, so the type at index 0 is read only from an entry long enough to
    // have one.
    if (!entry.isList() || entry.size() < static_cast<std::size_t>(kEntryHead)) return false;
    return entry.size() >= static_cast<std::size_t>(showLength(entry.at(0).asInt()));
}

// Resets all state of the page and fills its labels; nothing of the show is started beyond the
// arrange_prepare timeline. The gold label starts at the plain battle gold, and because the target
// equals it, update stays idle until perfectCoinOver or facebookCoinOver raises the target.
void BaseResult::setupWithScene(ResultScene* scene, int exp, int gold, int perfectGold, int facebookGold, int feat,
                                int star, int perfectKill, const engine::VariantList& items) {
    runPageTimeline("arrange_prepare");
    _resultScene = scene;
    _isFinised = false;
    _isExit = false;
    _goldShown = _baseGold = _goldTarget = gold;
    _goldStep = 0;
    _perfectGold = perfectGold;
    _facebookGold = facebookGold;
    _perfectKill = perfectKill;
    // The reward is already credited.
    _expBefore = PlayerManager::getInstance()->getPlayerExp() - exp;

    _items.clear();
    for (const engine::Variant& entry : items) {
        // setupBox indexes entries without a length check, so short ones have to be dropped here.
        // boxCount then counts only what can be shown.
        if (!isShowableEntry(entry)) {
            ENGINE_WARN("result page: left out an entry of %zu values", entry.size());
            continue;
        }
        _items.push_back(entry);
    }
    _boxIndex = 0;
    _starCount = star;
    _stepCount = kDefaultStepCount;
    _shortPage = false;

    setLabel(kGoldTag, gold);
    setLabel(kFeatTag, feat);
    setLabel(kPerfectGoldTag, perfectGold);
    setLabel(kFacebookGoldTag, facebookGold);
    setLabel(kExpTag, exp);
    setLabel(kPerfectKillTag, perfectKill);
    setLabel(kPerfectGoldTag2, perfectGold);
    setLabel(kFacebookGoldTag2, facebookGold);

    if (ResultBoxTab* tab = getBoxTab()) {
        tab->setupWithLayer(this);
        // The row stays hidden until startItemState, and every chest is reset, not only those that
        // will be filled.
        tab->setVisible(false);
        for (int i = 0; i < ResultBoxTab::kBoxCount; ++i)
            if (ResultBox* box = tab->getBox(i)) box->resetBox();
    } else {
        ENGINE_WARN("result page: no chest row at tag %d", kBoxTabTag);
    }
    if (ResultVictoryStar* stars = starPad()) stars->setBaseReslutLayer(this);
    scheduleUpdate();
}

void BaseResult::setupWithScene(ResultScene* scene, int exp, int gold, int feat, int star,
                                const engine::VariantList& items) {
    setupWithScene(scene, exp, gold, 0, 0, feat, star, 0, items);
    // Set after the call, since the long form clears the flag. It makes starOver skip page one and
    // go straight to the coins.
    _shortPage = true;
}

void BaseResult::runPageTimeline(const char* name) {
    if (!widgets::runTimeline(this, name)) ENGINE_WARN("result page: no timeline \"%s\"", name);
}

ResultVictoryStar* BaseResult::starPad() const { return dynamic_cast<ResultVictoryStar*>(getChildByTag(kStarTag)); }

ResultBoxTab* BaseResult::getBoxTab() const { return dynamic_cast<ResultBoxTab*>(getChildByTag(kBoxTabTag)); }

ResultBox* BaseResult::getBox(int index) const {
    ResultBoxTab* tab = getBoxTab();
    return tab ? tab->getBox(index) : nullptr;
}

// Entries beyond the number of chests in the row are not shown; with fewer entries, the remaining
// chests enter but are not opened.
int BaseResult::boxCount() const { return std::min(static_cast<int>(_items.size()), ResultBoxTab::kBoxCount); }

void BaseResult::setLabel(int tag, int value) { LabelText::set(getChildByTag(tag), engine::formatText("%d", value)); }

void BaseResult::playStar() {
    if (ResultVictoryStar* stars = starPad())
        stars->playStar(_starCount);
    else
        starOver();
}

void BaseResult::arrangeStar() {
    if (ResultVictoryStar* stars = starPad()) stars->arrangeStar(_starCount);
}

// ------------------------------------------------------------ the numbers

void BaseResult::starOver() { runPageTimeline(_shortPage ? "play_prepare_coin" : "play_page_one"); }

void BaseResult::pageOneEnd() { runPageTimeline("play_page_one_exit"); }

void BaseResult::pageOneExitEnd() { runPageTimeline("play_prepare_coin"); }

void BaseResult::prepareCoinOver() { runPageTimeline("play_prepare_later"); }

// Gold to add per frame so that the count lasts about _stepCount frames. With 30 steps, going from
// 100 to 400 gives 10 a frame; going from 100 to 110 gives 10 / 30 = 0, raised to 1.
int BaseResult::stepTowards(int target) const {
    // A difference below stepCount would give a step of 0 and stop short.
    return std::max(1, (target - _goldShown) / std::max(1, _stepCount));
}

// Raises the target by the perfect bonus: 100 base and 50 bonus count up to 150. The Facebook
// timeline plays only when there is such gold to add.
void BaseResult::perfectCoinOver() {
    _goldTarget = _baseGold + _perfectGold;
    _goldStep = stepTowards(_goldTarget);
    runPageTimeline(_facebookGold >= 1 ? "play_facebook_coin" : "play_prepare_later");
}

void BaseResult::facebookCoinOver() {
    // The target is summed from the base, not from the shown amount, so a count still running when
    // this arrives loses nothing. The step is then taken from what is left: shown 120, target 180
    // and 30 steps give 2 a frame.
    _goldTarget = _baseGold + _perfectGold + _facebookGold;
    _goldStep = stepTowards(_goldTarget);
    runPageTimeline("play_prepare_later");
}

void BaseResult::update(float) {
    if (_goldShown == _goldTarget) return;
    // The clamp takes up the remainder of the integer division. From 100 to 405 in steps of 10,
    // the count reaches 400 after 30 frames and the next one stops at 405, not 410.
    _goldShown = std::min(_goldShown + _goldStep, _goldTarget);
    setLabel(kGoldTag, _goldShown);
}

void BaseResult::prepareEnd() {
    PlayerManager* player = PlayerManager::getInstance();
    // No level gained means no pad, and the chests follow directly. Otherwise they wait until
    // levelUpOkPress.
    if (player->getPlayerLevelByExp(_expBefore) == player->getPlayerLevel()) {
        startItemState();
        return;
    }
    const std::string file = LayoutManager::uiFileName(kLevelUpFile);
    // The cast gives null both when nothing was read and when the root node is of another class.
    auto* pad = dynamic_cast<BaseLevelup*>(LayoutManager::readNodeGraph(file, this));
    if (!pad) {
        // The chests still follow without the pad.
        ENGINE_WARN("result page: %s cannot be read", file.c_str());
        startItemState();
        return;
    }
    pad->setTag(kLevelUpTag);
    // The pad needs the player's total experience, not the reward of this battle.
    pad->setupWithDelegate(this, player->getPlayerExp());
    addChild(pad);
}

void BaseResult::levelUpOkPress() {
    // Finds the pad by the tag that prepareEnd gave it, and removes it before the chest row
    // appears.
    removeChildByTag(kLevelUpTag, true);
    startItemState();
}

void BaseResult::levelupOver() { startItemState(); }

// ------------------------------------------------------------- the chests

void BaseResult::setupBox(ResultBox* box, const engine::VariantList& entry) {
    // Entries are positional: 0 is the type and 1 goes to every chest, while the places after that
    // depend on the type. An equipment ID is read from 3, a material ID from 2. isShowableEntry
    // has to have accepted the entry before it gets here.
    const auto value = [&entry](int index) { return entry[static_cast<std::size_t>(index)].asInt(); };
    const int type = value(0);
    box->setupWithLayer(this, type, value(1));
    switch (type) {
        case ITEM_TYPE_DIAMOND:
            box->setupWithDiamondCount(value(2));
            break;
        case ITEM_TYPE_ANIMAL:
            box->setupWithAnimalID(value(2), value(4), value(5));
            break;
        case ITEM_TYPE_EQUIPMENT:
            box->setupWithEquipID(value(3));
            break;
        case ITEM_TYPE_MATERIAL:
            box->setupWithMatID(value(2), value(3));
            break;
        case ITEM_TYPE_RAID_CARD:
            box->setupWithRaidCount(value(2));
            break;
        case ITEM_TYPE_RIFT_COIN:
            box->setupWithRiftCount(value(2));
            break;
        case ITEM_TYPE_RAGE_FRUIT:
            box->setupWithRageFruitCount(value(2));
            break;
        // Other types keep just what setupWithLayer gave the chest.
        default:
            break;
    }
}

void BaseResult::startItemState() {
    ResultBoxTab* tab = getBoxTab();
    if (!tab) {
        // No chests to show: the page is done.
        playClickNext();
        return;
    }
    tab->setVisible(true);
    const int count = boxCount();
    for (int i = 0; i < ResultBoxTab::kBoxCount; ++i) {
        ResultBox* box = tab->getBox(i);
        if (!box) continue;
        if (i < count) setupBox(box, _items[static_cast<std::size_t>(i)].asList());
        // Empty chests play their entrance too, so the whole row comes in together.
        box->playEnter();
    }
    if (!widgets::runTimeline(tab, "play_enter")) {
        ENGINE_WARN("result page: the chest row has no \"play_enter\"");
        // Without the timeline the row has no entrance to wait for, so the opening is started by
        // hand.
        boxTabEnterFinish();
    }
}

void BaseResult::boxTabEnterFinish() {
    if (boxCount() == 0) {
        playClickNext();
        return;
    }
    _boxIndex = 0;
    startOpenBox();
}

// Opens the chest at _boxIndex. A chest that is not there is passed over by calling boxOpenFinish
// directly, which keeps the chain moving.
void BaseResult::startOpenBox() {
    ResultBox* box = getBox(_boxIndex);
    if (box)
        box->playOpenEffect();
    else
        boxOpenFinish();
}

void BaseResult::boxOpenFinish() {
    // With three entries the index runs 0, 1, 2; at 3 it is no longer below boxCount and the page
    // ends its show.
    ++_boxIndex;
    if (_boxIndex < boxCount()) {
        startOpenBox();
        return;
    }
    playClickNext();
}

// End of the show, reached after the last chest, with no entries at all, or without a chest row.
// The flag goes up together with the hint.
void BaseResult::playClickNext() {
    if (engine::Node* hint = getChildByTag(kHintTag)) hint->setVisible(true);
    _isFinised = true;
}

void BaseResult::hideClickNext() {
    if (engine::Node* hint = getChildByTag(kHintTag)) hint->setVisible(false);
}

// ---------------------------------------------------------------- leaving

void BaseResult::playExit() {
    runPageTimeline("play_exit");
    if (ResultBoxTab* tab = getBoxTab()) tab->exitAllBox();
    // Lowered as the exit begins, so the page no longer counts as finished while it leaves;
    // _isExit follows in exitOver.
    _isFinised = false;
}

void BaseResult::exitOver() {
    _isExit = true;
    // The entries are kept until the exit is over; from here on boxCount is 0.
    _items.clear();
}

// -------------------------------------------------------------- selectors

engine::MenuHandler BaseResult::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

// The names must match the callback names in the layout's timelines, and a name not listed gives
// an empty handler. starOver, levelupOver, boxTabEnterFinish and boxOpenFinish are not bound here,
// so they have to be called directly.
engine::CallFuncHandler BaseResult::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "exitOver") return [this](engine::Node*) { exitOver(); };
    if (name == "prepareEnd") return [this](engine::Node*) { prepareEnd(); };
    if (name == "prepareCoinOver") return [this](engine::Node*) { prepareCoinOver(); };
    if (name == "perfectCoinOver") return [this](engine::Node*) { perfectCoinOver(); };
    if (name == "facebookCoinOver") return [this](engine::Node*) { facebookCoinOver(); };
    if (name == "pageOneEnd") return [this](engine::Node*) { pageOneEnd(); };
    if (name == "pageOneExitEnd") return [this](engine::Node*) { pageOneExitEnd(); };
    return {};
}

engine::ControlHandler BaseResult::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
