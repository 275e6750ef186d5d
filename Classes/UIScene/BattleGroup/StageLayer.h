#pragma once
// The stage pop-up (page, tag 11): one level of a normal, elite, material or
// event stage with its name, energy cost, stars, up to five enemies and five
// loot items, and the auto-battle switch. Its battle button writes the
// stage into the adventure record and opens the stage team builder. An
// elite stage asks for its attempts left on opening (MSG_CHALLENGE_TIMES);
// the tutorial's level pad reports its step (MSG_TUTORIAL_STEP, type 5).
//
// Layout tags: 0 name, 1 energy cost, 2-4 stars, 5 sweep cards, 6 elite
// attempts, 7 AnimalStageDescPad, 8 MaterialStageDescPad, 9 the panel of
// hold area 60, 10-14 StageAnimal, 20-24 StageItem, 30-34 enemy levels,
// 40-44 and 50-54 and 60 HoldTouchItem areas, menu 1001 (items 10 and 11
// the ten-run sweep, 12 and 13 the auto switch on and off). Timelines
// "arrange_normal", "arrange_normal_raid", "arrange_elite",
// "arrange_elite_raid", "arrange_material". Selectors "backPress",
// "battlePress", "autoBattlePress" and the sweeps' "raidPress",
// "raid3Press", "raid10Press", "rechargePress". A sweep (MSG_RAID) leaves
// the hub for the sweep page, which hands back to this stage.
//
// Ownership as UILayer. Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "GameModes/StageType.h"
#include "UIScene/BattleGroup/EliteAttemptsView.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class StageLayer : public UILayerNet, public engine::LayoutSelectorResolver, public EliteAttemptsView {
public:
    enum NodeTag {
        kNameTag = 0,
        kCostTag = 1,
        kFirstStarTag = 2,
        kRaidCardTag = 5,
        kEliteCountTag = 6,
        kAnimalPadTag = 7,
        kMaterialPadTag = 8,
        kExtraPanelTag = 9,
        kFirstAnimalTag = 10,
        kFirstItemTag = 20,
        kFirstLevelTag = 30,
        kFirstAnimalHoldTag = 40,
        kFirstItemHoldTag = 50,
        kExtraHoldTag = 60,
        kMenuTag = 1001,
        kSweepTenTag = 10,
        kSweepTenCostTag = 11,
        kAutoOnTag = 12,
        kAutoOffTag = 13,
    };
    static constexpr int kSlots = 5;
    static constexpr int kLevelPadStepType = 5;

    static StageLayer* create();
    bool init() override;

    void setupWithScene(HubScene* scene, int world, int stage, int level, StageType stageType);
    void setupNormalStage();
    void setupEliteStage();
    void setupMaterialStage();
    void setupEventStage();
    void arrangeNormalDisplay();
    void arrangeNormalRaidDisplay();
    void switchAutoBattleButtonState();
    void setupChanllengeTime(int attempts) override;
    void recordLastBattleByFinalID(int stageKey);

    void battlePress(engine::Ref* sender);
    // Sweeps of 1, 3 and 10 runs and the elite-attempt purchase
    // (StageLayerSweeps.cpp).
    void raidPress(engine::Ref* sender);
    void raid3Press(engine::Ref* sender);
    void raid10Press(engine::Ref* sender);
    void rechargePress(engine::Ref* sender);
    void autoBattlePress(engine::Ref* sender);
    void backPress(engine::Ref* sender) override;
    void itemHoldStart(HoldTouchItem* item) override;
    void itemHoldEnd() override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getWorld() const { return _world; }
    int getStage() const { return _stage; }
    int getLevel() const { return _level; }
    int getStageKey() const { return _world * 10000 + _stage * 100 + _level; }
    StageType getStageType() const { return _stageType; }
    int getStageLimitID() const { return _stageLimitID; }
    int getTeamNumber() const { return _teamNumber; }
    int getCondition() const { return _condition; }
    int getEnergyCost() const { return _energyCost; }
    int getEliteAttempts() const { return _eliteAttempts; }
    bool getAutoBattle() const { return _autoBattle; }
    const engine::VariantMap& getStageRow() const { return _stageRow; }
    const engine::VariantList& getLootList() const { return _lootList; }

private:
    int starsOfStage() const;
    int bossIndex() const;
    void placePanelOver(engine::Node* panel, engine::Node* area);
    void takeChallengeTimes(const engine::VariantMap& body);
    void raidWithCount(int runs);
    void takeRaid(const engine::VariantMap& body);
    void takeTutorialStep(const engine::VariantMap& body);
    void readQuestStage(const char* indexTable, const char* lootTable);

    int _world = 0;
    int _stage = 0;
    int _level = 0;
    int _stageLimitID = -1;
    int _teamNumber = 0;
    int _condition = -1;
    StageType _stageType = STAGE_TYPE_NORMAL;
    int _energyCost = 0;
    int _eliteAttempts = 0;
    engine::VariantMap _stageRow;
    engine::VariantList _lootList;
    bool _autoBattle = false;
};
