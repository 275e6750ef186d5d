// The battle world's life cycle: creation, the eight loading steps with the
// area message, the fade, the per-frame update, the registries and lookups.

#include "Battle/Scene/GameLayer.h"

#include "Battle/Effects/Bullet.h"
#include "Battle/Effects/DamageZone.h"
#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Effects/LeaderSkillEnemyCondition.h"
#include "Battle/Effects/LeaderSkillPoisonDamage.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LoadingLayerBattle.h"
#include "Battle/Scene/LootItem.h"
#include "Battle/Scene/MyContactListener.h"
#include "Battle/Scene/WorldVfx.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/ButtonAssistence.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/DamageType.h"
#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "engine/base/Log.h"
#include "engine/controls/TMXTiledMap.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/FadeOut.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Menu.h"

namespace {

constexpr const char* kLoadingKey = "gameLayerLoading";
constexpr const char* kCollisionMapFile = "AnimalCollision.tmx";
constexpr int kTutorialGroupID = -100;
// Negative, so enterAreaStageID has to test for it apart from the ordinary stage ids, which start
// at 0.
constexpr int kTutorialStageID = -100;

// Removes the first occurrence of every listed object, then empties the list.
// Most frames list nothing: an empty list is left alone.
template <class T>
void applyRemovalList(engine::RefVector<T>& registry, engine::RefVector<T>& removals) {
    if (removals.empty()) return;
    // The removal list holds its own reference, so an item stays valid while it is erased from the
    // registry; the clear below lets go of it.
    for (T* item : removals) registry.eraseObject(item);
    removals.clear();
}

// By index up to the current end, so what joins during the pass is ticked too.
template <class T>
void tickAll(const engine::RefVector<T>& registry, float dt) {
    for (std::size_t i = 0; i < registry.size(); ++i) registry.at(i)->tick(dt);
}

}  // namespace

GameLayer* GameLayer::create() { return engine::createAndInit<GameLayer>(); }

GameLayer::GameLayer() {
    _deathRecorder = GameDeathRecorder::create();
    if (_deathRecorder) {
        _deathRecorder->retain();
        // A plain back pointer: the layer retains the recorder, and the recorder does not retain
        // the layer, which would keep both alive for good.
        _deathRecorder->setGameLayer(this);
    }
}

// The order here matters: first every object that may outlive the layer loses its link to the
// world, then the registries and children go, and only then the world itself is deleted.
GameLayer::~GameLayer() {
    unschedule(kLoadingKey);
    unscheduleUpdate();
    // A fighter sprite that outlives the layer (held by the release pool)
    // must not reach for this world to destroy its bodies: the world takes
    // them along.
    for (engine::Node* child : getChildren())
        if (auto* character = dynamic_cast<Character*>(child)) character->setGameLayer(nullptr);
    // destroyBrain took these sprites off the layer, so the loop over the children has not reached
    // them.
    for (Character* character : _removedCharacters) character->setGameLayer(nullptr);
    // So must a zone: it leaves its body to the world.
    for (DamageZone* zone : _damageZones) zone->detachFromWorld();
    for (DamageZone* zone : _damageZonesToRemove) zone->detachFromWorld();
    // And a bullet.
    for (Bullet* bullet : _bullets) bullet->detachFromWorld();
    // Bullets still waiting to join are in neither _bullets nor the children, so they need a pass
    // of their own.
    for (Bullet* bullet : _bulletsToAdd) bullet->detachFromWorld();
    for (Bullet* bullet : _bulletsToRemove) bullet->detachFromWorld();
    // Fighters, bullets and zones hold bodies of this world; they go first.
    _brains.clear();
    _brainsToRemove.clear();
    _behaviours.clear();
    _behavioursToRemove.clear();
    _damageZones.clear();
    _damageZonesToRemove.clear();
    _bullets.clear();
    _bulletsToAdd.clear();
    _bulletsToRemove.clear();
    _worldVfx.clear();
    _worldVfxToRemove.clear();
    _items.clear();
    _itemsToRemove.clear();
    _removedCharacters.clear();
    _leaderSkills.clear();
    for (engine::VariantList& table : _comboTables) table.clear();
    // Sprites that own bodies destroy them while the world still exists.
    removeAllChildrenWithCleanup(true);
    delete _world;
    _world = nullptr;
    // Released after the world, so that the world never outlives the helpers it may call.
    _contactListener.reset();
    _debugDraw.reset();
    if (_collisionMap) _collisionMap->release();
    if (_normalAI) _normalAI->release();
    if (_mirrorAI) _mirrorAI->release();
    if (_deathRecorder) _deathRecorder->release();
}

bool GameLayer::init() {
    if (!engine::Layer::init()) return false;
    setDrawHook(true);  // the physics debug drawing
    // Interval 0 runs the callback every frame; it goes on until loading step 7 unschedules the
    // key.
    schedule([this](float dt) { updateLoading(dt); }, 0.0f, kLoadingKey);
    return true;
}

// Swaps the retained recorder. The new one is retained before the old one is released, and passing
// the current one changes nothing. The recorder's own layer link is not set here, so the caller
// has to see to it.
void GameLayer::setGameDeathRecorer(GameDeathRecorder* recorder) {
    if (recorder == _deathRecorder) return;
    if (recorder) recorder->retain();
    if (_deathRecorder) _deathRecorder->release();
    _deathRecorder = recorder;
}

// ------------------------------------------------------------------ loading

int GameLayer::enterAreaStageID() {
    const int world = AdventureManager::getInstance()->getAdvWorldID();
    if (world > 0) return -1;
    const int stage = AdventureManager::getInstance()->getAdvStageID();
    int stageID = -1;
    if (stage >= 0) {
        // With world 0, stage 3 and level 12 this gives 0 + 300 + 12 = 312.
        stageID = world * 10000 + stage * 100 + AdventureManager::getInstance()->getAdvLevelID();
    } else if (stage == kTutorialStageID) {
        stageID = DataManager::getInstance()->getConstantParam("TUTORIAL_LEVEL_CONSTANT").asInt();
    }
    // A negative world or a negative tutorial constant can still make the sum negative; all such
    // cases become the one answer -1, on which updateLoading skips the request.
    return stageID >= 0 ? stageID : -1;
}

void GameLayer::sendEnterArea(int stageID) {
    engine::VariantMap body;
    body["stageid"] = engine::Variant(stageID);
    body["claws"] = engine::Variant(AdventureManager::getInstance()->getSaveAreaID());
    NetManager::getInstance()->sendMessage(MSG_ENTER_AREA, body);
}

// Polled once per frame while loading waits in step 6. False means "not yet" as well as "failed";
// after a failure the flag keeps it false, so the error dialog is started once and loading never
// leaves the step.
bool GameLayer::takeEnterAreaReply() {
    if (_enterAreaFailed) return false;
    NetManager* net = NetManager::getInstance();
    // The body may be read only after a message has been both announced and received; otherwise
    // the next frame tries again.
    if (net->newMessage(MSG_ENTER_AREA) != 1 || net->receieveMessage(MSG_ENTER_AREA) != 1) return false;
    const engine::VariantMap& reply = net->getReceieveBody();
    if (reply.count("errno")) {
        _enterAreaFailed = true;
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(reply, "errno").asInt());
        return false;
    }
    return true;
}

// Runs one step per call and stores the number of the next, so the loading screen can be drawn
// between the steps. A step that leaves _loadingStep alone is repeated in the next frame, which is
// how step 6 waits.
void GameLayer::updateLoading(float) {
    LoadingLayerBattle* loading = _gameScene ? _gameScene->getLoadingLayerBattle() : nullptr;
    // The world may run without a scene or a loading screen; progress is then simply not shown.
    auto showState = [loading](int state) {
        if (loading) loading->setLoadingState(state);
    };
    switch (_loadingStep) {
        case 0: {
            _fadeCover = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
            addChild(_fadeCover, kFadeZ);
            _menu = engine::Menu::create();
            _menu->setPosition(0.0f, 0.0f);
            addChild(_menu, kMenuZ);
            _iconNode = engine::Node::create();
            _iconNode->setPosition(0.0f, 0.0f);
            addChild(_iconNode, kIconZ);
            _normalAPMax = 0.0f;
            _mirrorAPMax = 0.0f;
            _winFlag = false;
            _loseFlag = false;
            _turnState = TURN_STATE_WAIT;
            _normalComboTimer = _mirrorComboTimer = 0.0f;
            _normalComboCount = _mirrorComboCount = 0;
            _normalTurnCount = _mirrorTurnCount = 0;
            _normalMoveTurn = _mirrorMoveTurn = 0;
            _drainedTurnCount = _givenUpTurnCount = 0;
            _endedInStalemate = false;
            // Goes through the addresses of both members so that each side gets the same
            // treatment: release the old manager, create a new one, link it to this layer and
            // retain it.
            for (AIBehaviourManager** ai : {&_normalAI, &_mirrorAI}) {
                if (*ai) (*ai)->release();
                *ai = AIBehaviourManager::create();
                if (*ai) {
                    (*ai)->setGameLayer(this);
                    (*ai)->retain();
                }
            }
            _isAutoBattle = false;
            if (AdventureManager::getInstance()->showAssistanceButton()) {
                _buttonAssistence = ButtonAssistence::create();
                if (_buttonAssistence) {
                    _buttonAssistence->setupWithLayer(this);
                    addChild(_buttonAssistence);
                }
            }
            _loadingStep = 1;
            break;
        }
        case 1:
            if (_collisionMap) _collisionMap->release();
            _collisionMap = engine::TMXTiledMap::create(kCollisionMapFile);
            if (_collisionMap) {
                _collisionMap->retain();
            } else {
                // A missing map does not stop the battle from loading: the pointer stays null and
                // the steps go on.
                ENGINE_WARN("battle world: %s is missing; fighters get no shapes", kCollisionMapFile);
            }
            // Must come before the side set-ups in steps 2 and 3, because no body can be made
            // without a world.
            initPhysics();
            _loadingStep = 2;
            showState(5);
            break;
        case 2:
            // Both tests must hold: the group id alone does not select the tutorial fighters when
            // no adventure is running.
            if (AdventureManager::getInstance()->getIsRunningAdventure() &&
                AdventureManager::getInstance()->getAdvGroupID() == kTutorialGroupID)
                setupTutorialGroup();
            else
                setupPlayerGroup();
            _loadingStep = 3;
            showState(6);
            break;
        case 3:
            setupAIGroup();
            prepareForGameDeathRecorder();
            // Runs after both set-ups, since before step 3 the enemy side would be empty in every
            // battle.
            decideEmptySides();
            _loadingStep = 4;
            showState(7);
            break;
        case 4:
            setupCombo();
            // The buffs go in a fixed order: the skills' plain buffs, the fighters' start, the
            // skills' conditional buffs, then each fighter's own update. Walking by index keeps
            // the loops valid even if a call appends to a registry.
            for (std::size_t i = 0; i < _leaderSkills.size(); ++i) _leaderSkills.at(i)->applyBrainBuff();
            setupBrainStart();
            for (std::size_t i = 0; i < _leaderSkills.size(); ++i) _leaderSkills.at(i)->applyBrainConditionBuff();
            for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->updateBuff();
            setupActionPoint(true);
            setupActionPoint(false);
            setupInitAP();
            _loadingStep = 5;
            showState(8);
            break;
        case 5: {
            const int stageID = enterAreaStageID();
            if (stageID < 0) {
                // With no stage to report, the wait in step 6 is skipped, as no reply would ever
                // come to end it.
                _loadingStep = 7;
                break;
            }
            sendEnterArea(stageID);
            _loadingStep = 6;
            break;
        }
        case 6:
            if (takeEnterAreaReply()) _loadingStep = 7;
            break;
        case 7:
            // Loading ends here, but the simulation does not start yet: update is scheduled by
            // fadeOver, so the fighters stand still during the fade.
            unschedule(kLoadingKey);
            if (_gameScene) _gameScene->loadingLayerEnd();
            startFadeIn();
            showState(8);
            // No physics step has run so far, so the sprites are put on their bodies here;
            // otherwise the fade could reveal them out of place.
            placeSpritesOnBodies();
            break;
        default:
            break;
    }
}

void GameLayer::startFadeIn() {
    // Without a cover there is no action to wait for, so fadeOver is called directly; it must run
    // in either case, as it starts the per-frame update.
    if (!_fadeCover) {
        fadeOver();
        return;
    }
    _fadeCover->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                                   engine::CallFunc::create([this] { fadeOver(); })));
}

void GameLayer::fadeOver() {
    TutorialTriggers::raise(TutorialEvent::FightBegins);
    const int bossDialog = AdventureManager::getInstance()->getAdvBossDialogID();
    // A negative id means that this battle has no boss dialog.
    if (bossDialog >= 0) TutorialManager::getInstance()->startBossTutorialStep(bossDialog);
    scheduleUpdate();
}

// ---------------------------------------------------------- per-frame update

void GameLayer::update(float dt) {
    // A slow frame is cut to one sixtieth of a second: at dt = 0.05 the battle advances by about
    // 0.0167, so it slows down rather than taking a large physics step. Shorter frames keep their
    // own dt.
    if (dt >= kFrameTime) dt = kFrameTime;
    // First of all, so that nothing unregistered in the previous frame is ticked again.
    applyRemovals();
    tickRegistries(dt);
    if (_world) {
        _world->Step(dt, kVelocityIterations, kPositionIterations);
        _physicsStepMilliseconds += _world->GetProfile().step;
        // After the step, so the sprites show this frame's positions and not the last one's.
        placeSpritesOnBodies();
    }
    // Comes before the contacts are dispatched, so whatever a contact reaction changes on a
    // fighter in this frame has the last word.
    for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->setOffGround();
    runCollisionCenter();
    updateComboTimers(dt);
    updateActionBarState(dt);
    // Follows the ticks and the contact reactions but precedes the AI, which therefore acts on the
    // settled state of the frame.
    updateWinLoseFlags();
    runSideAI(dt);
}

void GameLayer::applyRemovals() {
    applyRemovalList(_damageZones, _damageZonesToRemove);
    applyRemovalList(_bullets, _bulletsToRemove);
    doRegisterBullet();
    applyRemovalList(_worldVfx, _worldVfxToRemove);
    applyRemovalList(_behaviours, _behavioursToRemove);
    if (!_brainsToRemove.empty()) {
        // _brainsToRemove still retains the fighter after it leaves _brains, so asking it for its
        // character is valid here.
        for (Brain* brain : _brainsToRemove) {
            // The sprite taken off the layer by destroyBrain goes with its fighter.
            if (_brains.eraseObject(brain) && brain->getCharacter())
                _removedCharacters.eraseObject(brain->getCharacter());
        }
        _brainsToRemove.clear();
    }
    applyRemovalList(_items, _itemsToRemove);
}

void GameLayer::tickRegistries(float dt) {
    tickAll(_leaderSkills, dt);
    tickAll(_bullets, dt);
    tickAll(_damageZones, dt);
    tickAll(_behaviours, dt);
    tickAll(_brains, dt);
    tickAll(_worldVfx, dt);
    tickAll(_items, dt);
    // Last in the pass, so a check falling due now sees the deaths reported by the ticks above;
    // those from this frame's contacts wait for a later check.
    if (_deathRecorder) _deathRecorder->tick(dt);
}

void GameLayer::updateComboTimers(float dt) {
    // A timer at 0 means that no combo is running, so the end of a combo is handled once, in the
    // frame the timer runs out: 0.01 left and a dt of 0.0167 gives a negative value, which is set
    // to 0 before the combo is stopped.
    if (_normalComboTimer > 0.0f) {
        _normalComboTimer -= dt;
        if (_normalComboTimer <= 0.0f) {
            _normalComboTimer = 0.0f;
            stopCombo(false);
        }
    }
    if (_mirrorComboTimer > 0.0f) {
        _mirrorComboTimer -= dt;
        if (_mirrorComboTimer <= 0.0f) {
            _mirrorComboTimer = 0.0f;
            // The mirror side is ended here directly, count and display, while the normal side
            // goes through stopCombo.
            _mirrorComboCount = 0;
            if (_hudLayer) _hudLayer->stopCombo(true);
        }
    }
}

// Judges by who is registered, not by who is alive: a dead fighter holds its side's place until
// applyRemovals takes it out. The flags are only raised here, never lowered.
void GameLayer::updateWinLoseFlags() {
    bool anyMirror = false;
    bool allMirror = true;
    for (Brain* brain : _brains) {
        if (brain->getIsMirror())
            anyMirror = true;
        else
            allMirror = false;
    }
    if (!anyMirror) _winFlag = true;
    // allMirror starts as true, so without the empty test a registry with no fighters would count
    // as a defeat as well as a victory.
    if (!_brains.empty() && allMirror) _loseFlag = true;
}

void GameLayer::runSideAI(float dt) {
    switch (_turnState) {
        case TURN_STATE_WAIT:
            // Done in every waiting frame, so a manager begins its next turn from a reset state.
            // The normal side's manager is touched only in auto battle.
            if (_mirrorAI) _mirrorAI->resetManager();
            if (_isAutoBattle && _normalAI) _normalAI->resetManager();
            break;
        case TURN_STATE_NORMAL:
            if (_isAutoBattle && _normalAI) _normalAI->tick(dt);
            break;
        case TURN_STATE_MIRROR:
            if (_mirrorAI) _mirrorAI->tick(dt);
            break;
        // The buff and item states belong to neither side, so no AI runs in them.
        default:
            break;
    }
}

void GameLayer::draw() {
    // The debug drawer draws nothing headless; the switch only decides
    // whether the world is asked.
    if (_isDebugDraw && _world) _world->DebugDraw();
    engine::Layer::draw();
}

// ------------------------------------------------------------- registries

void GameLayer::registerBrain(Brain* brain) { _brains.pushBack(brain); }

void GameLayer::registerBehaviour(BehaviourTrigger* trigger) { _behaviours.pushBack(trigger); }

void GameLayer::registerLeaderSkill(LeaderSkill* skill) { _leaderSkills.pushBack(skill); }

// The fighter itself stays in the registry until the next update, so the lookups still find it for
// the rest of this frame.
void GameLayer::destroyBrain(Brain* brain) {
    if (!brain) return;
    if (Character* character = brain->getCharacter()) {
        // Retained before removeChild, which may drop the last other reference to the sprite while
        // the fighter still points to it.
        _removedCharacters.pushBack(character);
        if (character->getParent() == this) removeChild(character, true);
    }
    _brainsToRemove.pushBack(brain);
}

void GameLayer::destroyBehaviour(BehaviourTrigger* trigger) { _behavioursToRemove.pushBack(trigger); }

void GameLayer::registerDamageZone(DamageZone* zone) { _damageZones.pushBack(zone); }

void GameLayer::registerVFX(WorldVfx* effect) { _worldVfx.pushBack(effect); }

void GameLayer::registerBullet(Bullet* bullet) { _bulletsToAdd.pushBack(bullet); }

// Turns waiting bullets into live ones: from here on they are ticked and are children of the
// layer. The queue keeps a bullet fired during a tick out of the running pass.
void GameLayer::doRegisterBullet() {
    if (_bulletsToAdd.empty()) return;
    for (Bullet* bullet : _bulletsToAdd) {
        _bullets.pushBack(bullet);
        addChild(bullet, kBulletZ);
    }
    _bulletsToAdd.clear();
}

void GameLayer::unregisterDamageZone(DamageZone* zone) { _damageZonesToRemove.pushBack(zone); }

void GameLayer::unregisterVFX(WorldVfx* effect) { _worldVfxToRemove.pushBack(effect); }

bool GameLayer::hasLiveBulletOf(int brainID) const {
    // A bullet fired in this frame is still in the waiting list; looking only at _bullets would
    // report a shooter with nothing in flight.
    for (const engine::RefVector<Bullet>* list : {&_bullets, &_bulletsToAdd}) {
        for (Bullet* bullet : *list)
            if (!bullet->isFinished() && bullet->isShotBy(brainID)) return true;
    }
    return false;
}

void GameLayer::unregisterBullet(Bullet* bullet) {
    if (!bullet) return;
    // The list takes its reference first, so the bullet survives removeChild; it disappears from
    // the screen at once but leaves _bullets only in the next update.
    _bulletsToRemove.pushBack(bullet);
    if (bullet->getParent() == this) removeChild(bullet, true);
}

void GameLayer::registerItem(LootItem* item) { _items.pushBack(item); }

void GameLayer::unregisterItem(LootItem* item) { _itemsToRemove.pushBack(item); }

void GameLayer::pauseSound() {
    for (Bullet* bullet : _bullets) bullet->pauseMoveSound();
}

void GameLayer::resumeSound() {
    for (Bullet* bullet : _bullets) bullet->resumeMoveSound();
}

// ---------------------------------------------------------------- lookups

Brain* GameLayer::findBrainByID(int id) {
    for (Brain* brain : _brains)
        if (brain->getBrainID() == id) return brain;
    return nullptr;
}

Brain* GameLayer::findBrain(Character* character) {
    // Without this a null argument would match the first fighter that has no character.
    if (!character) return nullptr;
    for (Brain* brain : _brains)
        if (brain->getCharacter() == character) return brain;
    return nullptr;
}

// Both values must match, because the two sides may use the same position numbers.
Brain* GameLayer::findBrainByPosID(int position, bool isMirror) {
    for (Brain* brain : _brains)
        if (brain->getPositionID() == position && brain->getIsMirror() == isMirror) return brain;
    return nullptr;
}

// The list is a separate copy with its own references, so a caller may destroy or register
// fighters while walking it.
engine::RefVector<Brain> GameLayer::getSideBrianList(bool isMirror) {
    engine::RefVector<Brain> side;
    for (Brain* brain : _brains)
        if (brain->getIsMirror() == isMirror) side.pushBack(brain);
    return side;
}

engine::RefVector<Brain> GameLayer::getSideAirBrianList(bool isMirror) {
    engine::RefVector<Brain> side;
    for (Brain* brain : _brains)
        if (brain->getIsMirror() == isMirror && brain->isInAir()) side.pushBack(brain);
    return side;
}

engine::RefVector<Brain> GameLayer::getBrainList() const { return _brains; }

// Unlike getSideBrianList this leaves out fighters that are dead but still registered, so the two
// can differ within a frame.
int GameLayer::getBrainAliveCount(bool isMirror) {
    int count = 0;
    for (Brain* brain : _brains)
        if (brain->getIsMirror() == isMirror && brain->getIsAlive()) ++count;
    return count;
}

// ------------------------------------------- operations of the other parts

void GameLayer::setLastDeadMirrorPosition(engine::Vec2) {}
// The base world has no rage for either side; being virtual, it lets a derived world answer
// otherwise.
bool GameLayer::isInRage(bool) { return false; }

// For a fighter of the player's side the LifeRecover value for the same animal, level, rarity and
// stars is also handed to the adventure manager; mirror fighters leave that record alone.
void GameLayer::setupBrainAttribute(Brain* brain, int animalId, int level, bool isMirror, int rare, int star) {
    if (!brain) return;
    brain->setupAttributeWithAnimalID(animalId, level, isMirror, rare, star);
    if (!isMirror)
        AdventureManager::getInstance()->setupLifeRecover(
            PlayerManager::getInstance()->getValue("LifeRecover", animalId, level, rare, star));
}

void GameLayer::setBrainTriggerOn(int position, bool isMirror) {
    Brain* brain = findBrainByPosID(position, isMirror);
    // An empty position is no error: the call does nothing.
    if (!brain) return;
    brain->startAttackState();
    brain->setattackCount(brain->getattackCount() + 1);
}

void GameLayer::startButtonAssistanceTimeline(int index) {
    // The helper exists only when the adventure manager asked for it in loading step 0, so null is
    // an ordinary case.
    if (_buttonAssistence) _buttonAssistence->generateTimeLine(index);
}

// Every extra is worked out from the original damage and not from the running total, so the order
// of the skills does not matter. With damage 100, a matching condition worth 20 and an opposing
// poison skill of rate 0.5, a poison hit gives 100 + 20 + 50 = 170. A null fighter gets the damage
// back unchanged.
float GameLayer::applyExtraDamageFromDeferedLeadSkillToBrain(Brain* brain, float damage, int damageType) {
    if (!brain) return damage;
    float total = damage;
    for (LeaderSkill* skill : _leaderSkills) {
        auto* condition = dynamic_cast<LeaderSkillEnemyCondition*>(skill);
        if (condition && condition->isBrainDeserve(brain)) total += condition->evaluateExtraValue(damage);
    }
    if (damageType == DAMAGE_TYPE_POISON) {
        for (LeaderSkill* skill : _leaderSkills) {
            // A poison skill strengthens the poison on the opposing side only, so skills of the
            // victim's own side are passed over.
            if (skill->getIsMirror() == brain->getIsMirror()) continue;
            if (auto* poison = dynamic_cast<LeaderSkillPoisonDamage*>(skill))
                total += poison->getDamageExtraRate() * damage;
        }
    }
    return total;
}
