// The display's loading, gauges, turn banner, rage cut-in, loot counters and
// retire button.

#include "Battle/Scene/HUDLayer.h"

#include "Battle/Scene/ActionBarSprite.h"
#include "Battle/Scene/AtlasLabelPlus.h"
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/ChallengePad.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/LoadingLayerBattle.h"
#include "Battle/Scene/LootItemIndicator.h"
#include "Battle/Scene/RageEffect.h"
#include "Core/DataManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/CallFuncN.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/MoveBy.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Place.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"

using engine::lookup;

namespace {

// Used by both schedule and unschedule, so the loading tick can be stopped by name.
constexpr const char* kLoadingKey = "hudLoading";
// Passed to the asset helpers and the warnings here as the name of the caller.
constexpr const char* kCaller = "battle display";

engine::Vec2 pointOf(const engine::VariantMap& desc, const char* x, const char* y) {
    return engine::Vec2(lookup(desc, x).asFloat(), lookup(desc, y).asFloat());
}

}  // namespace

HUDLayer* HUDLayer::create() { return engine::createAndInit<HUDLayer>(); }

// Returns a reference and not a copy, so it must not be held across loading step 0, which replaces
// _uiTable.
const engine::VariantMap& HUDLayer::group(const char* key) const { return lookup(_uiTable, key).asMap(); }

// Asked anew on each use, because the scene creates its world after this display has finished
// loading. It is null until then.
GameLayer* HUDLayer::gameLayer() const { return _scene ? _scene->getGameLayer() : nullptr; }

engine::MenuHandler HUDLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

// Layout timelines name these methods as strings, so the strings must match the layout files.
// turnTextOver and rageEffectOver depend on this to be called when their animations end.
engine::CallFuncHandler HUDLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "turnTextOver") return [this](engine::Node* node) { turnTextOver(node); };
    if (name == "multiKillEffectEnd") return [this](engine::Node* node) { multiKillEffectEnd(node); };
    if (name == "singleKillEffectEnd") return [this](engine::Node* node) { singleKillEffectEnd(node); };
    if (name == "rageEffectOver") return [this](engine::Node* node) { rageEffectOver(node); };
    return {};
}

engine::ControlHandler HUDLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

// ------------------------------------------------------------------ loading

void HUDLayer::setupWithScene(GameScene* scene) {
    // The scene has raised its busy flag and waits for this display to call loadingLayerEnd, which
    // happens in the last step of updateLoading.
    _scene = scene;
    _loadingStep = 0;
    schedule([this](float dt) { updateLoading(dt); }, 0.0f, kLoadingKey);
}

// Does one step per tick, which spreads the reading of layouts over several frames. The scene's
// own loading stands still meanwhile. The loading screen is optional, so each report to it is
// guarded.
void HUDLayer::updateLoading(float) {
    LoadingLayerBattle* loading = _scene ? _scene->getLoadingLayerBattle() : nullptr;
    switch (_loadingStep) {
        case 0:
            // The table has to be there first, since the later setup steps read their positions
            // and names from it through group().
            _uiTable = DataManager::getInstance()->getDictionaryByFileName(
                engine::formatText("UI_%s.plist", DataManager::getInstance()->getUIName().c_str()));
            _labelStyles.clear();
            if (_uiTable.empty()) ENGINE_WARN("%s: the UI table is empty", kCaller);
            _menu = engine::Menu::create();
            if (_menu) {
                // The menu sits at the origin so that the positions of its items, such as the
                // retire button, are display coordinates.
                _menu->setPosition(0.0f, 0.0f);
                addChild(_menu, kMenuZ);
            }
            _lastTurnMirror = false;
            setupActionBars();
            _loadingStep = 1;
            if (loading) loading->setLoadingState(0);
            break;
        case 1:
            setupComboDisplay();
            _loadingStep = 2;
            break;
        case 2:
            setupTurnBoard();
            if (ChallengeManager::getInstance()->getIsRuningChallenge()) setupChallengePad();
            _loadingStep = 3;
            break;
        case 3:
            _loadingStep = 4;
            setupRageEffect();
            if (loading) loading->setLoadingState(1);
            break;
        case 4: {
            _loadingStep = kLoadingSteps;
            // The indicators must exist before they are filled, because the update methods skip a
            // null one.
            setupLootIndicators();
            if (RiftManager::getInstance()->getIsRuningRift()) {
                setupLootsRift();
            } else {
                setupLoots();
            }
            // The retire button is left out in the tutorial, in rifts and in the duel data test.
            if (!TutorialManager::getInstance()->getIsTutorialRunning() &&
                !RiftManager::getInstance()->getIsRuningRift() && !DualManager::getInstance()->isDataTestEnable())
                setupRetireButton();
            // The tick is stopped before the scene is told, so the report is made once. A second
            // loadingLayerEnd would make the scene skip a stage.
            unschedule(kLoadingKey);
            if (_scene) _scene->loadingLayerEnd();
            if (loading) loading->setLoadingState(3);
            break;
        }
        default:
            break;
    }
}

// ------------------------------------------------------------------- gauges

void HUDLayer::setupActionBars() {
    // Pairs a table group and a layout file with the member to fill, so one loop builds both
    // sides.
    struct Side {
        const char* group;
        const char* file;
        ActionBarSprite** bar;
    };
    for (const Side& side : {Side{"NormalActionBar", "Battle_normal_apBar.uilx", &_normalBar},
                             Side{"MirrorActionBar", "Battle_mirror_apBar.uilx", &_mirrorBar}}) {
        auto* bar = dynamic_cast<ActionBarSprite*>(BattleAssets::readElement(side.file, this));
        *side.bar = bar;
        if (!bar) continue;
        // Level 1 is a placeholder: the world does not exist yet, and updateActionBarLevel sets
        // the real level when the scene ends its loading.
        bar->setupWithLevel(1);
        bar->setPosition(pointOf(group(side.group), "FinalX", "FinalY"));
        bar->setBarRate(0.0f);
        addChild(bar);
    }
}

// Each side's level is its number of living brains. The scene calls this at the end of the first
// load and of each reset between areas.
void HUDLayer::updateActionBarLevel() {
    GameLayer* world = gameLayer();
    if (!world) return;
    if (_normalBar) _normalBar->setBarLevel(world->getBrainAliveCount(false));
    if (_mirrorBar) _mirrorBar->setBarLevel(world->getBrainAliveCount(true));
}

void HUDLayer::updateActionBar(float rate, bool isMirror) {
    if (ActionBarSprite* bar = getActionBar(isMirror)) bar->setBarRate(rate);
}

void HUDLayer::updateActionPoint(int points, bool isMirror) {
    if (ActionBarSprite* bar = getActionBar(isMirror)) bar->setBarNum(points);
}

// Floats a number away from the current end of a side's bar. The move and the fade are two
// separate actions with the same duration, so with a MoveTime of 0.5 the label travels and fades
// together for half a second and is then removed.
void HUDLayer::showAPLabel(int points, bool isMirror) {
    ActionBarSprite* bar = getActionBar(isMirror);
    if (!bar) return;
    const engine::VariantMap& desc = group("APLabelDesc");
    AtlasLabelPlus* label = AtlasLabelPlus::create(
        std::to_string(points), BattleAssets::plainName(lookup(desc, "NumFontName").asString(), kCaller),
        lookup(desc, "NumFontWidth").asInt(), lookup(desc, "NumFontHeight").asInt(), lookup(desc, "NumFontGap").asInt(),
        '0');
    if (!label) return;
    label->setPosition(bar->getCurrentBarEndPoint() + pointOf(desc, "StartOffsetX", "StartOffsetY"));
    addChild(label);
    const float seconds = lookup(desc, "MoveTime").asFloat();
    label->runAction(engine::MoveBy::create(seconds, pointOf(desc, "EndOffsetX", "EndOffsetY")));
    label->runAction(
        engine::Sequence::create(engine::FadeOut::create(seconds), engine::CallFuncN::create([](engine::Node* node) {
                                     // The move runs beside this sequence and may not be finished
                                     // in the same tick, so it is stopped before the label is
                                     // taken out. The callback captures nothing and works on the
                                     // node it is given.
                                     node->stopAllActions();
                                     node->removeFromParentAndCleanup(true);
                                 })));
}

void HUDLayer::showParalyzeEffect(bool isMirror) {
    ActionBarSprite* bar = getActionBar(isMirror);
    engine::Sprite* effect = engine::Sprite::create();
    if (!bar || !effect) return;
    engine::Animation* animation = BattleAssets::animation(lookup(group("ParalyzeEffectDesc"), "EffectName").asString(),
                                                           BattleAssets::kFrameDelay, kCaller);
    effect->setPosition(bar->getCurrentBarEndPoint());
    // A negative horizontal scale flips the picture to face the other way for the mirror side.
    if (isMirror) effect->setScaleX(-effect->getScaleX());
    addChild(effect);
    effect->runAction(engine::Sequence::create(
        engine::Animate::create(animation),
        engine::CallFuncN::create([](engine::Node* node) { node->removeFromParentAndCleanup(true); })));
}

// ------------------------------------------------------------ turn banner

void HUDLayer::setupTurnBoard() {
    const engine::VariantMap& board = group("TurnBoard");
    _turnBoard = BattleAssets::readElement("Elm_turnBoard.uilx", this);
    if (_turnBoard) {
        _turnBoard->setPosition(pointOf(board, "BoardPosX", "BoardPosY"));
        addChild(_turnBoard);
    }
    _turnText = BattleAssets::readElement("Elm_turnText.uilx", this);
    if (_turnText) {
        _turnText->setPosition(pointOf(board, "TextPosX", "TextPosY"));
        addChild(_turnText);
        // The text stays hidden until updateTurnName announces a turn; turnTextOver hides it
        // again.
        _turnText->setVisible(false);
        _turnText->setScale(kTurnTextScale);
    }
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        if (engine::Node* claw = BattleAssets::readElement("Battle_clawDisplay.uilx", this)) {
            claw->setPosition(pointOf(group("ClawDict"), "ClawPosX", "ClawPosY"));
            // Added under its tag before updateHUDStep, which looks the claw up by that tag and
            // would otherwise find nothing.
            addChild(claw, 0, kClawTag);
            updateHUDStep();
        }
    }
    // Outside duels the race display slides from its entry point to its final place.
    if (!DualManager::getInstance()->getRunningDual()) {
        const engine::VariantMap& race = group("RaceDict");
        engine::Sprite* display = BattleAssets::localizedSprite("RaceDisplay.png", kCaller);
        if (display) {
            display->setPosition(pointOf(race, "EnterX", "EnterY"));
            display->runAction(
                engine::MoveTo::create(lookup(race, "EnterDuration").asFloat(), pointOf(race, "FinalX", "FinalY")));
            addChild(display);
            _raceDisplay = display;
        }
    }
}

// States 1 and 2 start a player or an enemy turn, and 0 ends the current one. Since 0 does not say
// whose turn ended, the side is remembered: 2 followed by 0 plays the enemy's entry and then the
// enemy's exit. Other values are ignored.
void HUDLayer::updateTurnName(int turnState) {
    switch (turnState) {
        case 1:
        case 2: {
            const bool mirror = turnState == 2;
            _lastTurnMirror = mirror;
            // Shown before its timeline starts, because turnTextOver left it hidden after the
            // previous turn.
            if (_turnText) _turnText->setVisible(true);
            BattleAssets::runTimeline(_turnBoard, mirror ? "play_enemy_enter" : "play_player_enter", kCaller);
            BattleAssets::runTimeline(_turnText, mirror ? "play_enemy_turn" : "play_player_turn", kCaller);
            break;
        }
        case 0:
            BattleAssets::runTimeline(_turnBoard, _lastTurnMirror ? "play_enemy_exit" : "play_player_exit", kCaller);
            break;
        default:
            break;
    }
}

void HUDLayer::turnTextOver(engine::Node*) {
    if (_turnText) _turnText->setVisible(false);
}

// The area id counts from zero, so id 0 of 5 areas reads "1/5". The claw exists just in
// adventures; elsewhere the method returns at once.
void HUDLayer::updateHUDStep() {
    engine::Node* claw = getChildByTag(kClawTag);
    if (!claw) return;
    AdventureManager* adventure = AdventureManager::getInstance();
    LabelText::set(claw->getChildByTag(kClawLabelTag),
                   engine::formatText("%d/%d", adventure->getSaveAreaID() + 1, adventure->getMaxAreaCount()));
}

void HUDLayer::setupChallengePad() {
    // The pad is optional: without its group in the UI table, its layout is not even read.
    if (!_uiTable.count("ChallengePad")) return;
    // Read with no owner, so the layout's callbacks are not bound to this display.
    auto* pad = dynamic_cast<ChallengePad*>(BattleAssets::readElement("Elm_challengePad.uilx", nullptr));
    if (!pad) return;
    ChallengeManager* challenge = ChallengeManager::getInstance();
    pad->setupWithChallengePad(_scene, challenge->currentStageID, challenge->currentLevelID);
    pad->setPosition(pointOf(group("ChallengePad"), "PosX", "PosY"));
    addChild(pad, kChallengePadZ);
    _challengePad = pad;
}

// ------------------------------------------------------------ rage cut-in

void HUDLayer::setupRageEffect() {
    // Both pieces are built during loading and kept hidden, so normalRageStart just has to show
    // them and start their timelines. The burst gets its position there, as it differs from one
    // rage to the next.
    _rageEffect = dynamic_cast<RageEffect*>(BattleAssets::readElement("Elm_rageEffect.uilx", this));
    if (_rageEffect) {
        _rageEffect->setPosition(pointOf(group("RageEffect"), "X", "Y"));
        _rageEffect->setupEffect();
        addChild(_rageEffect);
        _rageEffect->setVisible(false);
    }
    _rageBurst = BattleAssets::readElement("Elm_rageBurst.uilx", this);
    if (_rageBurst) {
        addChild(_rageBurst);
        _rageBurst->setVisible(false);
    }
}

// Freezes the world and plays the cut-in over it. It uses pauseGameLayer and not pauseGame,
// because pauseGame would suspend this display too, and with it the timelines that are to play.
// The matching resume is in rageEffectOver.
void HUDLayer::normalRageStart(int animalId, int rarity, engine::Vec2 position) {
    SoundController::getInstance()->playSound("SE_hud_rageactive.mp3");
    if (_rageEffect) {
        _rageEffect->setVisible(true);
        _rageEffect->setupIconItem(animalId, rarity);
        BattleAssets::runTimeline(_rageEffect, "play_effect", kCaller);
    }
    if (_rageBurst) {
        _rageBurst->setVisible(true);
        BattleAssets::runTimeline(_rageBurst, "play_effect", kCaller);
        _rageBurst->setPosition(position);
    }
    if (_scene) {
        _scene->pauseGameLayer();
        _scene->playBgRageStart();
    }
}

// The visibility of the effect serves as the flag: normalRageStart shows it and rageEffectOver
// hides it. Hiding it for another reason would make the rage look finished.
bool HUDLayer::isRagePlaying() const { return _rageEffect && _rageEffect->isVisible(); }

// Undoes normalRageStart: hides both pieces, wakes the world and restores the background. The
// tutorial event comes last, so its receivers find the world running again and isRagePlaying
// false.
void HUDLayer::rageEffectOver(engine::Node*) {
    if (_rageEffect) _rageEffect->setVisible(false);
    if (_rageBurst) _rageBurst->setVisible(false);
    if (_scene) {
        _scene->resumeGameLayer();
        _scene->playBgRageEnd();
    }
    TutorialTriggers::raise(TutorialEvent::RageEffectOver);
}

// ------------------------------------------------------------ loot counters

void HUDLayer::setupLootIndicators() {
    // Ties each counter's table group and layout to its indicator, start point and end point. The
    // points are kept because showLoot slides the counter between them again and again.
    struct Counter {
        const char* group;
        const char* file;
        LootItemIndicator** indicator;
        engine::Vec2* start;
        engine::Vec2* end;
    };
    for (const Counter& counter :
         {Counter{"ChestLootDesc", "Elm_LootChestIndicator.uilx", &_chestIndicator, &_chestStart, &_chestEnd},
          Counter{"GoldLootDesc", "Elm_LootGoldIndicator.uilx", &_goldIndicator, &_goldStart, &_goldEnd}}) {
        auto* indicator = dynamic_cast<LootItemIndicator*>(BattleAssets::readElement(counter.file, this));
        *counter.indicator = indicator;
        if (!indicator) continue;
        const engine::VariantMap& desc = group(counter.group);
        *counter.start = pointOf(desc, "StartX", "StartY");
        *counter.end = pointOf(desc, "EndX", "EndY");
        indicator->setPosition(*counter.start);
        addChild(indicator);
        // Invisible at the start point until showLoot brings it in.
        indicator->setOpacity(0);
    }
}

// Reads from the manager of the running mode; chest chooses between the chest and the gold count.
// A duel keeps no loot, so it falls through to 0.
int HUDLayer::lootCount(bool chest) const {
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        AdventureManager* adventure = AdventureManager::getInstance();
        return chest ? adventure->getLevelLootChestCount() : adventure->getLevelLootGoldCount();
    }
    if (ChallengeManager::getInstance()->getIsRuningChallenge()) {
        ChallengeManager* challenge = ChallengeManager::getInstance();
        return chest ? challenge->getLevelLootChestCount() : challenge->getLevelLootGoldCount();
    }
    if (RiftManager::getInstance()->getIsRuningRift()) {
        RiftManager* rift = RiftManager::getInstance();
        return chest ? rift->getRiftLootChestCount() : rift->getRiftLootGoldCount();
    }
    return 0;
}

void HUDLayer::updateChest() {
    if (_chestIndicator) _chestIndicator->setNumber(lootCount(true));
}

void HUDLayer::updateGold() {
    if (_goldIndicator) _goldIndicator->setNumber(lootCount(false));
}

void HUDLayer::setupLoots() {
    updateChest();
    updateGold();
}

// A rift starts its counters at zero instead of showing the count its manager holds. Later calls
// to updateChest and updateGold do read that count.
void HUDLayer::setupLootsRift() {
    if (_chestIndicator) _chestIndicator->setNumber(0);
    if (_goldIndicator) _goldIndicator->setNumber(0);
}

// Gives the current position, which changes while the counter slides in. The end point stands in
// when there is no indicator.
engine::Vec2 HUDLayer::getChestPos() const { return _chestIndicator ? _chestIndicator->getPosition() : _chestEnd; }

engine::Vec2 HUDLayer::getGoldPos() const { return _goldIndicator ? _goldIndicator->getPosition() : _goldEnd; }

// Brings the counters in, keeping them steady when loot comes in quick succession. If a counter is
// still sliding in, nothing changes. If one is waiting or fading, the wait starts over. Otherwise
// both slide in from their start points. The action tags carry this state and disappear with the
// actions, so no separate flag is needed.
void HUDLayer::showLoot() {
    LootItemIndicator* counters[] = {_chestIndicator, _goldIndicator};
    for (LootItemIndicator* counter : counters)
        if (counter && counter->getActionByTag(kLootEnterAction)) return;
    for (LootItemIndicator* counter : counters) {
        if (counter && counter->getActionByTag(kLootStayAction)) {
            // No new slide here: the counters are already at their end points, so just the wait
            // and the opacity are renewed.
            lootEntered();
            return;
        }
    }
    for (LootItemIndicator* counter : counters) {
        if (!counter) continue;
        counter->stopAllActions();
        counter->setOpacity(255);
        // The label's opacity is handled on its own, so it has to be restored along with the
        // counter's.
        if (engine::Node* label = counter->getLabel()) {
            label->stopAllActions();
            label->setOpacity(255);
        }
    }
    if (_chestIndicator) {
        _chestIndicator->setPosition(_chestStart);
        engine::MoveTo* enter = engine::MoveTo::create(kLootEnterSeconds, _chestEnd);
        enter->setTag(kLootEnterAction);
        _chestIndicator->runAction(enter);
    }
    if (_goldIndicator) {
        _goldIndicator->setPosition(_goldStart);
        // The gold counter's sequence carries the callback for both counters. The two moves take
        // equal time, so one call is enough to start the wait for chest and gold together.
        engine::Sequence* enter = engine::Sequence::create(engine::MoveTo::create(kLootEnterSeconds, _goldEnd),
                                                           engine::CallFunc::create([this] { lootEntered(); }));
        enter->setTag(kLootEnterAction);
        _goldIndicator->runAction(enter);
    }
}

// Starts the visible wait, either at the end of the slide or again from showLoot. Stopping the old
// actions first cancels a fade in progress, and full opacity undoes what it had already faded.
void HUDLayer::lootEntered() {
    struct Counter {
        LootItemIndicator* indicator;
        engine::Vec2 start;
    };
    for (const Counter& counter : {Counter{_chestIndicator, _chestStart}, Counter{_goldIndicator, _goldStart}}) {
        if (!counter.indicator) continue;
        counter.indicator->stopAllActions();
        counter.indicator->setOpacity(255);
        engine::Sequence* stay =
            engine::Sequence::create(engine::DelayTime::create(kLootStaySeconds),
                                     engine::FadeOut::create(kLootFadeSeconds), engine::Place::create(counter.start));
        // The tag goes on the whole sequence, so showLoot recognises the wait, the fade and the
        // jump as one state.
        stay->setTag(kLootStayAction);
        counter.indicator->runAction(stay);
        if (engine::Node* label = counter.indicator->getLabel()) {
            label->stopAllActions();
            label->setOpacity(255);
            // Uses the same wait and fade times as the counter, so number and picture vanish
            // together.
            label->runAction(engine::Sequence::create(engine::DelayTime::create(kLootStaySeconds),
                                                      engine::FadeOut::create(kLootFadeSeconds)));
        }
    }
}

// ------------------------------------------------------------------- retire

void HUDLayer::setupRetireButton() {
    const engine::VariantMap& desc = group("RetireButton");
    const std::string name = BattleAssets::plainName(lookup(desc, "ButtonName").asString(), kCaller);
    // Without a usable picture name or a menu to hold the button, the battle runs without one.
    if (name.empty() || !_menu) return;
    // The pressed picture follows from the name: "quit" would use "quit.png" and "quit_press.png".
    engine::ImageMenuItem* button = engine::ImageMenuItem::createWithFrameNames(
        name + ".png", name + "_press.png", std::string(), [this](engine::Ref* sender) { retireGame(sender); });
    if (!button) {
        ENGINE_WARN("%s: no retire button frames \"%s\"", kCaller, name.c_str());
        return;
    }
    _menu->addChild(button);
    button->setPosition(pointOf(desc, "EnterX", "EnterY"));
    button->runAction(
        engine::MoveTo::create(lookup(desc, "EnterDuration").asFloat(), pointOf(desc, "FinalX", "FinalY")));
    _retireButton = button;
}

// Opens the retire dialog unless the moment is wrong. The loading screen blocks it during the
// first load and the reset between areas, and a decided fight already has its own ending.
void HUDLayer::retireGame(engine::Ref*) {
    if (!_scene) return;
    LoadingLayerBattle* loading = _scene->getLoadingLayerBattle();
    if (loading && loading->isVisible()) return;
    // Retiring in the middle of a rage is refused because backing out of the dialog calls
    // resumeGame, which would wake the world while the cut-in still needs it frozen.
    if (isRagePlaying() || _scene->isWinLose()) return;
    // The sound comes after the checks, so a refused press stays silent.
    SoundController::getInstance()->playUIButtonOKSound();
    _scene->startRetireLayer();
}

void HUDLayer::debugMenuToggle() {
    if (_scene) _scene->debugMenuToggle();
}
