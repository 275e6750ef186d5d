/*
 * Steps through a list of finished runs, crediting and showing one at a time. The page's exit flag
 * drives it: update watches the flag and, once it is set, either calls setupBase for the next run
 * or, with none left, hands over to the hub scene. The flag is raised by setupWithScene for the
 * first run, by the timer in update, or through the exit a tap starts. _index is the next run to
 * show, so it is one ahead of the run on screen.
 */
#include "Battle/Scene/RaidResultLayer.h"

#include "Battle/Scene/BaseResult.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

constexpr int kStars = 3;

int intOf(const engine::Variant& run, const char* key) { return run.at(key).asInt(); }

}  // namespace

RaidResultLayer* RaidResultLayer::create() { return engine::createAndInit<RaidResultLayer>(); }

RaidResultLayer::~RaidResultLayer() {
    // The listener exists only after setupWithScene. It was retained there, so it is unregistered
    // first and then released.
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

void RaidResultLayer::setupWithScene(ResultScene* scene, const engine::VariantList& runs, int stageType, int stageKey) {
    _scene = scene;
    _page = dynamic_cast<BaseResult*>(getChildByTag(kPageTag));
    _paused = false;
    _runs = runs;
    _index = 0;
    _stageKey = stageKey;
    _stageType = stageType;
    _finishedTime = 0.0f;
    if (!_page) ENGINE_WARN("sweep result: no page at tag %d; the runs are credited unseen", kPageTag);
    // The first frame shows run 0 as if a page had just left.
    if (_page) _page->setIsExit(true);
    scheduleUpdate();
    // A repeated set-up keeps the listener it already has, so taps are not handled twice.
    if (_touchListener) return;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

void RaidResultLayer::setupBase() {
    // Guards direct calls as well: an index past the last run credits nothing.
    if (_index < 0 || static_cast<std::size_t>(_index) >= _runs.size()) return;
    const engine::Variant& run = _runs[static_cast<std::size_t>(_index)];
    // Both sources are credited and shown as one sum: 120 battle gold and 80 stage gold appear as
    // 200.
    const int gold = intOf(run, "battlegold") + intOf(run, "stagegold");
    engine::VariantList items = run.at("list").asList();
    const int exp = intOf(run, "exp");
    const int feat = intOf(run, "feat");
    PlayerManager* player = PlayerManager::getInstance();
    player->addPlayerExp(exp);
    player->addGold(gold);
    player->addFeat(feat);
    // Energy and its time are set, not added, so the values of the latest credited run stand.
    player->setPlayerEnergy(intOf(run, "energy"));
    player->setPlayerEnergyTime(intOf(run, "energytime"));
    // The player state gets its own copy, so the page shows the list as the run gave it.
    engine::VariantList goods = items;
    player->loadSettleItemsFromArray(goods);
    player->refreshReformableAnimalArray();
    // The credit above comes before this check, so a missing page does not cost the player the
    // run's rewards.
    if (!_page) return;
    _page->setupWithScene(_scene, exp, gold, feat, kStars, items);
    _page->arrangeStar();
    _page->starOver();
}

void RaidResultLayer::pauseLayer() {
    // The flag pairs the calls: one onExit per pause and one onEnter per resume, however often
    // either is asked for.
    if (_paused) return;
    onExit();
    _paused = true;
}

void RaidResultLayer::resumeLayer() {
    if (!_paused) return;
    onEnter();
    _paused = false;
}

void RaidResultLayer::update(float dt) {
    if (_handedBack) return;
    const bool runsLeft = static_cast<std::size_t>(_index) < _runs.size();
    // With 3 runs, _index is 3 while the last is on screen, so runsLeft is false and the timer
    // does not run; that page waits for a tap.
    if (_page && !_page->getIsExit() && _page->getIsFinised() && runsLeft) {
        _finishedTime += dt;
        if (_finishedTime >= kAdvanceSeconds) {
            _finishedTime = 0.0f;
            _page->setIsExit(true);
        }
    }
    // Without a page every run counts as shown at once.
    if (_page && !_page->getIsExit()) return;
    if (runsLeft) {
        _finishedTime = 0.0f;
        setupBase();
        // _index still names the run just set up, because it is raised afterwards; run 0 gets the
        // key ending in 1.
        LabelText::set(getChildByTag(kTitleTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                     engine::formatText("SWEEP_RESULT_BATTLETIMES_%d", _index + 1)));
        ++_index;
        return;
    }
    // Set before the scene change so that a further update cannot request it again.
    _handedBack = true;
    unscheduleUpdate();
    // Keeps the hundreds and thousands digits of the key: 120345 % 10000 is 345, and 345 / 100 is
    // 3.
    SceneManager::getInstance()->changeUISceneFromRaidResult((_stageKey % 10000) / 100, _stageType);
}

bool RaidResultLayer::onTouchBegan(engine::Touch*, engine::Event*) { return _page && _page->getIsFinised(); }

void RaidResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Checked again because the timer may have moved on to a new, unfinished page while the finger
    // was down.
    if (!_page || !_page->getIsFinised()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    _page->hideClickNext();
    _page->playExit();
}
