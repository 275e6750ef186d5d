#pragma once
// The battle world: both sides' fighters, the Box2D world their bodies,
// bullets and hit zones move in, the registries of everything that ticks,
// the two action-point gauges with the turn machine, and the end of the
// battle. The whole simulation runs from the per-frame update; the adventure
// world is this class, the challenge, duel and rift worlds derive from it.
//
// Life cycle: created at the battle scene's loading step 2; eight loading
// steps, one per frame (step 6 waits for the MSG_ENTER_AREA reply); a 0.5 s
// fade; then one update per frame until the battle end pauses the layer.
//
// Registries: an object put into a registry is retained by it. Removal goes
// through removal lists applied at the start of the next update, so an
// object may unregister itself from inside its own tick and stays valid to
// the end of that frame. Zones and effects join at once; bullets join at the
// next update. A tick pass walks its registry by index up to its current end,
// so what joins during the pass is ticked in the same pass.
//
// Physics: 32 pixels per metre. Every dynamic body carries its owner (the
// fighter's Character, the Bullet or the DamageZone) as an engine::Node* in
// userData.pointer (setBodyOwner / bodyOwner). Box2D's callbacks only record
// contacts; runCollisionCenter dispatches them after the step, so reactions
// may create and destroy bodies freely.
//
// Ownership: the layer owns the Box2D world, the contact listener and the
// debug drawer; its bodies go with it, and the layer clears the layer link
// of the fighter sprites it held, so a sprite that outlives it leaves its
// bodies alone; it retains the collision map, both side AIs and the death
// recorder. The scene, the HUD and the selected buttons are not held. Main
// thread only.

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

namespace engine {
class Action;
class LayerColor;
class Menu;
class Node;
class TMXTiledMap;
}  // namespace engine
class AIBehaviourManager;
class AnimalActionButton;
class BehaviourTrigger;
class Brain;
class Bullet;
class ButtonAssistence;
class Character;
class DamageZone;
class GameDeathRecorder;
class GameScene;
class HUDLayer;
class LeaderSkill;
class LootItem;
class MyContactListener;
class WorldVfx;

enum TurnState : int {
    TURN_STATE_WAIT = 0,
    TURN_STATE_NORMAL = 1,
    TURN_STATE_MIRROR = 2,
    TURN_STATE_BUFF = 3,
    TURN_STATE_ITEM = 4,
};

class GameLayer : public engine::Layer {
public:
    static constexpr float kPixelsPerMetre = 32.0f;
    // The longest step of the simulation in one frame.
    static constexpr float kFrameTime = 0.016666668f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 1;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kFadeZ = 100;
    static constexpr int kMenuZ = 100;
    static constexpr int kIconZ = 101;
    static constexpr int kBulletZ = 12;
    static constexpr int kLoadingSteps = 8;
    // A side that has attacked this long in its turn without a fighter losing
    // life or leaving spends what action points it has left (30 s).
    static constexpr int kTurnWithoutEffectFrames = 1800;
    // Attacks this long in all, across turns, without a fighter losing life
    // or leaving: the fight cannot be decided, and the player's side has lost
    // it (one minute of attacking).
    static constexpr int kStalemateFrames = 3600;
    // A side its AI drives, the field at rest this long in its turn and no
    // attack started, will not act again: it gives up the turn (3 s). Much
    // longer, and a side that never attacks drags a fight past ten minutes.
    static constexpr int kTurnAtRestFrames = 180;
    // Turns given up this many in a row, no fighter attacking between them:
    // neither side will act again, and the player's side has lost.
    static constexpr int kGivenUpTurnsInARow = 10;

    static GameLayer* create();
    GameLayer();
    ~GameLayer() override;
    bool init() override;
    // The per-frame simulation (scheduled by fadeOver).
    void update(float dt) override;
    void draw() override;

    // --- virtual operations, in slot order
    virtual void updateLoading(float dt);
    virtual void runCollisionCenter();
    virtual void initPhysics();
    virtual const engine::VariantMap& getCollisionDesc(const std::string& name);
    // One body from the caller's definition with one fixture: a box of
    // half-extents w, h pixels, a circle of radius r pixels, a polygon or an
    // open chain through the points of a points text ("x,y x,y ..." in body
    // pixels). Friction, restitution and density 0, group 0. A polygon
    // outside 3 to 8 points, a chain of fewer than 2 and a world not made yet
    // make no body (null, logged).
    virtual b2Body* generateRectCollision(const b2BodyDef& def, float w, float h, std::uint16_t category,
                                          std::uint16_t mask, bool sensor);
    virtual b2Body* generateEllipseCollision(const b2BodyDef& def, float r, std::uint16_t category, std::uint16_t mask,
                                             bool sensor);
    virtual b2Body* generatePolygonCollision(const b2BodyDef& def, const std::string& points, std::uint16_t category,
                                             std::uint16_t mask, bool sensor);
    virtual b2Body* generatePolyLineCollision(const b2BodyDef& def, const std::string& points, std::uint16_t category,
                                              std::uint16_t mask, bool sensor);
    // The two sides; the side set-ups fill them through spawnBrain.
    virtual void setupPlayerGroup();
    virtual void setupTutorialGroup();
    virtual void setupAIGroup();
    virtual void setupCombo();
    virtual void setupInitAP();
    virtual void setupBrainStart();
    // Lookups walk the fighter registry in order; null when none matches.
    virtual Brain* findBrainByID(int id);
    virtual Brain* findBrain(Character* character);
    virtual Brain* findBrainByPosID(int position, bool isMirror);
    // Every registered fighter of one side, dead or alive.
    virtual engine::RefVector<Brain> getSideBrianList(bool isMirror);
    virtual void setupBrainAttribute(Brain* brain, int animalId, int level, bool isMirror, int rare, int star);
    // Takes the sprite off this layer at once; the sprite stays alive (held
    // with the fighter) until the fighter leaves the registry.
    virtual void destroyBrain(Brain* brain);
    virtual void destroyBehaviour(BehaviourTrigger* trigger);
    virtual int getBrainAliveCount(bool isMirror);
    virtual int getCurrentTurnState() final;
    virtual void setupActionPoint(bool isMirror);
    virtual float getActionPoint(bool isMirror);
    virtual void useActionPoint(int n, bool isMirror);
    virtual WorldVfx* generateWorldVFX(engine::VariantMap row, engine::Vec2 position, float rotation, int layerKind,
                                       bool mirrored);
    virtual void addCombo(bool isMirror);
    virtual float getComboCritBonus(bool isMirror);
    virtual void registerDamageZone(DamageZone* zone);
    virtual void registerVFX(WorldVfx* effect);
    virtual void registerBullet(Bullet* bullet);
    virtual void doRegisterBullet();
    virtual void unregisterDamageZone(DamageZone* zone);
    virtual void unregisterVFX(WorldVfx* effect);
    virtual void unregisterBullet(Bullet* bullet);
    virtual bool isWinLose();
    virtual bool isInRage(bool isMirror);
    // A loot item of the kind drawn by the adventure record; false when none
    // fell (nothing drawn, or a row that makes no item).
    virtual bool dropItem(int kind, engine::Vec2 position);
    virtual void playBattleEnd();
    virtual void fadeOver();
    virtual void setLastDeadMirrorPosition(engine::Vec2 position);

    virtual GameScene* getGameScene() const { return _gameScene; }
    virtual void setGameScene(GameScene* scene) { _gameScene = scene; }
    virtual bool getIsDebugDraw() const { return _isDebugDraw; }
    virtual void setIsDebugDraw(bool value) { _isDebugDraw = value; }
    virtual HUDLayer* getHudLayer() const { return _hudLayer; }
    virtual void setHudLayer(HUDLayer* hud) { _hudLayer = hud; }
    virtual AnimalActionButton* getLastMirrorSelectedBtn() const { return _lastMirrorSelectedBtn; }
    virtual void setLastMirrorSelectedBtn(AnimalActionButton* button) { _lastMirrorSelectedBtn = button; }
    virtual AnimalActionButton* getLastNormalSelectedBtn() const { return _lastNormalSelectedBtn; }
    virtual void setLastNormalSelectedBtn(AnimalActionButton* button) { _lastNormalSelectedBtn = button; }
    virtual int getKillEffectActiveCount() const { return _killEffectActiveCount; }
    virtual void setKillEffectActiveCount(int count) { _killEffectActiveCount = count; }
    virtual GameDeathRecorder* getGameDeathRecorer() const { return _deathRecorder; }
    virtual void setGameDeathRecorer(GameDeathRecorder* recorder);

    // Loot and bombs that fighters drop. A perfect item is drawn and dropped
    // as dropItem draws, and perfect-hit gold counts for the adventure at
    // once when it fell; a health ball (sideFlag: the dropper's side, the
    // other side receives it) answers 1 when it fell; a bomb (the bullet
    // description of its leader buff row) is thrown by its owner as one of
    // its bullets: 1, or 0 when no bullet was made.
    virtual bool dropPerfectItem(int kind, engine::Vec2 position);
    virtual int dropHealth(engine::Vec2 position, bool sideFlag);
    virtual int dropBomb(Brain* owner, engine::Vec2 position, b2Vec2 velocity, engine::VariantMap bulletDesc);

    // Starts the reset for the next area of an adventure stage; the reset
    // ends with GameScene::loadingLayerEnd.
    virtual void resetGame();

    // --- the two sides
    // One fighter from the animal description table of that name (".plist"
    // appended) and its spawn description: sprite and logic made by the
    // row's class names, placed, linked and given the next fighter id; a
    // commanded fighter gets a button trigger with its icon (plus an AI
    // trigger for auto battle when commandedWithAuto), any other an AI
    // trigger; then its attributes, skill levels and row; registered. The
    // fourth argument carries nothing. Null, with nothing built, for a name
    // that is not a plain table name or a row whose classes make no sprite
    // or fighter.
    Brain* spawnBrain(const std::string& name, int positionID, float x, int unused, int animalID, int level, int rare,
                      int star, int skill0, int skill1, int skill2, int skill3, int rageSkillLevel, bool isMirror,
                      engine::Vec2 iconStart, engine::Vec2 iconEnd, const engine::VariantList& dropList, float rageRate,
                      bool commanded, bool commandedWithAuto);
    // One normal-side leader skill per "LeaderSkillList.plist" row id; a
    // missing row or class is skipped with a log line.
    virtual void generateLeaderSkill(const engine::VariantList& ids);
    // Appends the "AnimalType" of the animal description table of that name.
    void addAnimalTypeByBrainName(const std::string& name, engine::VariantList& types);
    // The next area: one reset step per frame while scheduled by resetGame.
    void updateReseting(float dt);
    int getResetStep() const { return _resetStep; }

    // --- auto battle
    bool canAutoBattle();
    // The switch (tag 0 in the world's menu, its running light tag 0 inside)
    // from the "AutoBattle" map of the normal side's positions.
    void generateAutoBattleButton(const engine::VariantMap& desc);
    // The lock and its unlock text, before the switch is unlocked.
    void generateAutoBattleLockSprite(const engine::VariantMap& desc);
    // Shows the adventure record's switch and takes the flag from it.
    void switchAutoEffect();
    void autoButtonPress(engine::Ref* sender);
    engine::Menu* getMenu() const { return _menu; }

    // --- lookups
    engine::RefVector<Brain> getSideAirBrianList(bool isMirror);
    engine::RefVector<Brain> getBrainList() const;

    // --- loot ("LootItemDesc.plist" rows; row 9 the health orb)
    // The item of that row through its "ItemClass"; null (logged) for an id
    // outside the table or an unknown class.
    LootItem* dropItemWithItemID(int itemId, engine::Vec2 position);

    // --- combos
    void stopCombo(bool isMirror);
    float getComboTimer(bool isMirror) const { return isMirror ? _mirrorComboTimer : _normalComboTimer; }
    // The index of the first bonus row above the count (the last row when
    // none is; 0 for an empty table).
    int computeComboLevel(bool isMirror) const;
    // 0 with an empty table.
    float getComboRageBonus(bool isMirror);
    void addReachBonus(bool isMirror);

    // --- registries
    void unregisterItem(LootItem* item);
    // Loot joins at once.
    void registerItem(LootItem* item);
    std::size_t getBulletCount() const { return _bullets.size(); }
    std::size_t getWaitingBulletCount() const { return _bulletsToAdd.size(); }
    // A bullet of that fighter's, registered or waiting to be, not finished.
    bool hasLiveBulletOf(int brainID) const;
    std::size_t getDamageZoneCount() const { return _damageZones.size(); }
    std::size_t getVfxCount() const { return _worldVfx.size(); }
    std::size_t getItemCount() const { return _items.size(); }
    std::size_t getBehaviourCount() const { return _behaviours.size(); }
    bool hasBrain(const Brain* brain) const { return _brains.contains(brain); }
    void pauseSound();
    void resumeSound();

    // --- physics
    b2World* getWorld() const { return _world; }
    // Box2D's own step time (its profile), summed over every step of this
    // world; for the benchmarks.
    double getPhysicsStepMilliseconds() const { return _physicsStepMilliseconds; }
    MyContactListener* getContactListener() const { return _contactListener.get(); }
    float getFloorHeight() const { return _floorHeight; }
    float getSideMargin() const { return _sideMargin; }
    static void setBodyOwner(b2Body* body, engine::Node* owner);
    static engine::Node* bodyOwner(const b2Body* body);
    // Moves every fighter sprite and bullet onto its body.
    void placeSpritesOnBodies();

    // --- turn engine
    void updateActionBarState(float dt);
    void addActionPoint(float n, bool isMirror);
    void chargeActionPoint(bool isMirror);
    void chargeRagePoint(bool isMirror);
    float getActionPointMax(bool isMirror) const { return isMirror ? _mirrorAPMax : _normalAPMax; }
    float getActionPointRecoverRate(bool isMirror) const { return isMirror ? _mirrorAPRecover : _normalAPRecover; }
    // Tests and the side set-ups: a side's AP as it stands.
    void setActionPoint(float ap, bool isMirror);
    int getCurrentTurnCount(bool isMirror) const { return isMirror ? _mirrorTurnCount : _normalTurnCount; }
    int getConsecutiveTurnCount(bool isMirror) const { return isMirror ? _mirrorMoveTurn : _normalMoveTurn; }
    bool detectMirrorDeath();
    bool detectNormalDeath();
    bool needChangeState();
    void startBuffState();
    void startItemState();
    void startWaitState();
    void playAllDead(bool isMirror);
    bool getWinFlag() const { return _winFlag; }
    bool getLoseFlag() const { return _loseFlag; }
    // What decided the fight so far, counted over the whole battle: turns
    // whose points the turn-without-effect bound spent, turns given up by a
    // side whose AI would not act, and whether a stalemate bound (attacks
    // taking no life, or turns given up in a row) ended it.
    int getDrainedTurnCount() const { return _drainedTurnCount; }
    int getGivenUpTurnCount() const { return _givenUpTurnCount; }
    bool getEndedInStalemate() const { return _endedInStalemate; }
    // Virtual so test worlds can set the bonus the fighters' hits take.
    virtual float getComboAttackBonus(bool isMirror);
    int getCombo(bool isMirror) const { return isMirror ? _mirrorComboCount : _normalComboCount; }

    // --- the rest of the world's interface
    int getLoadingStep() const { return _loadingStep; }
    void startFadeIn();
    void setBrainTriggerOn(int position, bool isMirror);
    void startButtonAssistanceTimeline(int index);
    float applyExtraDamageFromDeferedLeadSkillToBrain(Brain* brain, float damage, int damageType);
    void prepareForGameDeathRecorder();
    AIBehaviourManager* getSideAI(bool isMirror) const { return isMirror ? _mirrorAI : _normalAI; }
    bool getIsAutoBattle() const { return _isAutoBattle; }
    void setIsAutoBattle(bool value) { _isAutoBattle = value; }
    ButtonAssistence* getButtonAssistence() const { return _buttonAssistence; }
    engine::Node* getIconNode() const { return _iconNode; }
    engine::LayerColor* getFadeCover() const { return _fadeCover; }
    const engine::RefVector<LeaderSkill>& getLeaderSkills() const { return _leaderSkills; }

protected:
    // Registration for the side set-ups (spawnBrain) and the mode worlds.
    void registerBrain(Brain* brain);
    void registerBehaviour(BehaviourTrigger* trigger);
    void registerLeaderSkill(LeaderSkill* skill);

    // The MSG_ENTER_AREA stage id of the running adventure, or -1 when none
    // is sent (a world above 0, a stage id below 0 other than the tutorial's).
    int enterAreaStageID();
    // MSG_ENTER_AREA for one stage key and the wait for its reply; an
    // "errno" in the reply goes to the fatal path once and stops the wait.
    void sendEnterArea(int stageID);
    bool takeEnterAreaReply();  // true once a good reply is taken

    b2World* _world = nullptr;
    double _physicsStepMilliseconds = 0.0;
    std::unique_ptr<MyContactListener> _contactListener;
    engine::TMXTiledMap* _collisionMap = nullptr;
    engine::Node* _iconNode = nullptr;
    engine::Menu* _menu = nullptr;
    ButtonAssistence* _buttonAssistence = nullptr;
    std::unique_ptr<b2Draw> _debugDraw;
    int _loadingStep = 0;
    // An "errno" reply to MSG_ENTER_AREA stops loading (or the area reset)
    // for good.
    bool _enterAreaFailed = false;
    // The fighter id the next spawned fighter takes.
    int _nextBrainID = 0;
    // The state of updateReseting, 0 to 5.
    int _resetStep = 0;
    // The switch's running light, kept for the battle.
    engine::RefPtr<engine::Action> _autoBattleAction;
    engine::LayerColor* _fadeCover = nullptr;
    float _floorHeight = 0.0f;
    float _sideMargin = 0.0f;
    bool _winFlag = false;
    bool _loseFlag = false;

    engine::RefVector<Brain> _brains;
    engine::RefVector<Brain> _brainsToRemove;
    engine::RefVector<BehaviourTrigger> _behaviours;
    engine::RefVector<BehaviourTrigger> _behavioursToRemove;
    engine::RefVector<DamageZone> _damageZones;
    engine::RefVector<DamageZone> _damageZonesToRemove;
    engine::RefVector<Bullet> _bullets;
    engine::RefVector<Bullet> _bulletsToAdd;
    engine::RefVector<Bullet> _bulletsToRemove;
    engine::RefVector<WorldVfx> _worldVfx;
    engine::RefVector<WorldVfx> _worldVfxToRemove;
    engine::RefVector<LootItem> _items;
    engine::RefVector<LootItem> _itemsToRemove;
    // Sprites of fighters taken off the layer, held until their fighter
    // leaves the registry.
    engine::RefVector<Character> _removedCharacters;
    engine::RefVector<LeaderSkill> _leaderSkills;

    int _mirrorComboCount = 0;
    int _normalComboCount = 0;
    float _mirrorComboTimer = 0.0f;
    float _normalComboTimer = 0.0f;
    // NormalBonus, MirrorBonus, NormalReachBonus, MirrorReachBonus.
    engine::VariantList _comboTables[4];

    AIBehaviourManager* _normalAI = nullptr;
    AIBehaviourManager* _mirrorAI = nullptr;
    bool _isAutoBattle = false;

    float _normalAP = 0.0f;
    float _normalAPMax = 0.0f;
    float _normalAPRecover = 0.0f;
    float _mirrorAP = 0.0f;
    float _mirrorAPMax = 0.0f;
    float _mirrorAPRecover = 0.0f;
    TurnState _turnState = TURN_STATE_WAIT;
    int _normalTurnCount = 0;
    int _mirrorTurnCount = 0;
    int _normalMoveTurn = 0;
    int _mirrorMoveTurn = 0;

    GameScene* _gameScene = nullptr;
    bool _isDebugDraw = false;
    HUDLayer* _hudLayer = nullptr;
    AnimalActionButton* _lastMirrorSelectedBtn = nullptr;
    AnimalActionButton* _lastNormalSelectedBtn = nullptr;
    int _killEffectActiveCount = 0;
    GameDeathRecorder* _deathRecorder = nullptr;

private:
    void applyRemovals();
    void tickRegistries(float dt);
    void updateWinLoseFlags();
    void runSideAI(float dt);
    void updateComboTimers(float dt);
    // The bonus row of the side at its combo level; null for an empty table.
    const engine::VariantMap* comboBonusRow(bool isMirror);
    void refreshHudGauges();
    void startNormalTurn(float dt);
    void startMirrorTurn();
    // Counts the attacking frames since a fighter last lost life or left: in
    // the turn, whose side's action points go at its bound, and in the fight,
    // which the player's side loses at its bound.
    void watchEffect();
    // A turn its side's AI drives ends when that AI has no strategy, or when
    // the field has rested a bound long in it: the side gives it up.
    void watchAtRest();
    // Every fighter idle and nothing flying or burning.
    bool isFieldAtRest() const;
    // After a side set-up: a side with nobody on it is logged; the player's
    // side with nobody on it has lost (also when the enemy side is empty).
    void decideEmptySides();
    b2Body* makeBody(const b2BodyDef& def, const b2Shape& shape, std::uint16_t category, std::uint16_t mask,
                     bool sensor);
    // Points of a points text in metres; false when a token is not "x,y".
    static bool parsePoints(const std::string& text, std::vector<b2Vec2>& out);

    // Reused by the dispatch so a steady frame allocates nothing.
    struct ContactSnapshot {
        b2Fixture* a;
        b2Fixture* b;
        bool handled;
    };
    std::vector<ContactSnapshot> _contactSnapshot;
    // Attacking frames without effect in the turn and in the fight, and the
    // life and the fighters on the field when last seen.
    int _framesWithoutEffect = 0;
    int _stalemateFrames = 0;
    // Frames of the turn with every fighter idle and nothing flying, and
    // whether the turn's side gave it up (its fighters' points then no longer
    // hold it open); turns given up since a fighter last attacked.
    int _framesAtRest = 0;
    bool _turnGivenUp = false;
    int _givenUpInARow = 0;
    int _drainedTurnCount = 0;
    int _givenUpTurnCount = 0;
    bool _endedInStalemate = false;
    float _lastFieldLife = 0.0f;
    std::size_t _lastFieldFighters = 0;
};
