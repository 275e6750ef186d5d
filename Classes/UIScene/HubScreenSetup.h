#pragma once
// The set-up operations the hub's openers call on screens whose set-up takes
// more than the scene. A screen class derives from its page or dialog base
// and from the interfaces of its own set-up; the opener finds them on the
// layout's root (after checking the root's class name), so the hub needs no
// screen header. Interfaces are grouped by argument list; the operation
// names are the screens' own.
//
// Every operation's scene is the hub that opens the screen; the screen keeps
// it without owning it. Main thread only.

#include <string>

#include "GameModes/StageType.h"
#include "engine/base/Variant.h"

class FacebookFriendLayer;
class HubScene;
class StageLayer;
class TeamBuilderLayer;
class UILayer;

class ScreenSetupInt {
public:
    virtual ~ScreenSetupInt() = default;
    virtual void setupWithScene(HubScene* scene, int value) = 0;
};

class ScreenSetupIntInt {
public:
    virtual ~ScreenSetupIntInt() = default;
    virtual void setupWithScene(HubScene* scene, int first, int second) = 0;
};

class ScreenSetupIntIntInt {
public:
    virtual ~ScreenSetupIntIntInt() = default;
    virtual void setupWithScene(HubScene* scene, int first, int second, int third) = 0;
};

class ScreenSetupBool {
public:
    virtual ~ScreenSetupBool() = default;
    virtual void setupWithScene(HubScene* scene, bool value) = 0;
};

class ScreenSetupFloat {
public:
    virtual ~ScreenSetupFloat() = default;
    virtual void setupWithScene(HubScene* scene, float value) = 0;
};

class ScreenSetupMap {
public:
    virtual ~ScreenSetupMap() = default;
    virtual void setupWithScene(HubScene* scene, const engine::VariantMap& entry) = 0;
};

class ScreenSetupIntMap {
public:
    virtual ~ScreenSetupIntMap() = default;
    virtual void setupWithScene(HubScene* scene, int value, const engine::VariantMap& entry) = 0;
};

class ScreenSetupList {
public:
    virtual ~ScreenSetupList() = default;
    virtual void setupWithScene(HubScene* scene, const engine::VariantList& list) = 0;
};

class ScreenSetupListInt {
public:
    virtual ~ScreenSetupListInt() = default;
    virtual void setupWithScene(HubScene* scene, const engine::VariantList& list, int value) = 0;
};

class ScreenSetupListListInt {
public:
    virtual ~ScreenSetupListListInt() = default;
    virtual void setupWithScene(HubScene* scene, const engine::VariantList& first, const engine::VariantList& second,
                                int value) = 0;
};

class ScreenSetupStringInt {
public:
    virtual ~ScreenSetupStringInt() = default;
    virtual void setupWithScene(HubScene* scene, const std::string& text, int value) = 0;
};

// The summon pages: SummonDiamondLayer, SummonGoldLayer, SummonVipLayer,
// SummonEventLayer.
class SummonLayerSetup {
public:
    virtual ~SummonLayerSetup() = default;
    virtual void setupWithScene(HubScene* scene, int kind) = 0;
    virtual void sendSummonMessage() = 0;
};

// DuelLayer's page without its request.
class DuelLayerEmptySetup {
public:
    virtual ~DuelLayerEmptySetup() = default;
    virtual void setupEmptyWitScene(HubScene* scene) = 0;
};

// The team builders (TeamBuilderLayer and its subclasses).
class TeamBuilderSetup {
public:
    virtual ~TeamBuilderSetup() = default;
    virtual void setupWithScene(HubScene* scene, int team, int animalTypeLimit) = 0;
    virtual void setLevelChooseID(int stageKey) = 0;
    virtual void setStageType(StageType stageType) = 0;
    virtual void initScrollViewAnimal() = 0;
    virtual void setDuelUserID(int userId) = 0;
};

// TeamLeaderSelectLayer.
class LeaderSelectSetup {
public:
    virtual ~LeaderSelectSetup() = default;
    virtual void setupWithScene(HubScene* scene, TeamBuilderLayer* builder, const engine::VariantList& animals,
                                int leader, bool flag) = 0;
};

// TeamMemberFullDialog.
class MemberAlertSetup {
public:
    virtual ~MemberAlertSetup() = default;
    virtual void setupWithScene(HubScene* scene, TeamBuilderLayer* builder) = 0;
};

// LackRaidCardLayer: (stage key, stage type, run count).
class LackRaidCardSetup {
public:
    virtual ~LackRaidCardSetup() = default;
    virtual void setupWithScene(HubScene* scene, int stageKey, StageType stageType, int count) = 0;
};

// EliteStageRefresh.
class EliteRefreshSetup {
public:
    virtual ~EliteRefreshSetup() = default;
    virtual void setupWithScene(HubScene* scene, int stageKey, StageLayer* stageLayer) = 0;
};

// FacebookAlertDialog.
class FacebookAlertSetup {
public:
    virtual ~FacebookAlertSetup() = default;
    virtual void setupWithScene(HubScene* scene, FacebookFriendLayer* friendLayer, int kind) = 0;
};

// SummonEffectLayer.
class SummonEffectSetup {
public:
    virtual ~SummonEffectSetup() = default;
    virtual void setSummonType(int summonType) = 0;
    virtual void setupWithScene(HubScene* scene, const engine::VariantList& items,
                                const engine::VariantList& types) = 0;
};

// AnimalDetailLayer.
class AnimalDetailSetup {
public:
    virtual ~AnimalDetailSetup() = default;
    virtual void setCurrentPanelIndex(int panel) = 0;
    virtual void setupWithScene(HubScene* scene, int listId, int mode) = 0;
    virtual void setupWithScene(HubScene* scene, const engine::VariantMap& friendEntry) = 0;
    virtual void setupWithSceneWithDuelDesc(HubScene* scene, const engine::VariantList& desc) = 0;
    virtual void setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const engine::VariantList& desc) = 0;
};

// EquipmentDetailLayer.
class EquipmentDetailSetup {
public:
    virtual ~EquipmentDetailSetup() = default;
    virtual void setupWithScene(HubScene* scene, int listId, int mode) = 0;
    virtual void setupWithSceneWithEquipID(HubScene* scene, int equipId, int mode, int listId) = 0;
    virtual void setupWithSceneWithListID(HubScene* scene, int listId, int mode, int position) = 0;
};

// MaterialDetailDialog.
class MaterialDetailSetup {
public:
    virtual ~MaterialDetailSetup() = default;
    virtual void setupWithSceneWithListID(HubScene* scene, int listId, int mode) = 0;
    virtual void setupWithSceneWithMatID(HubScene* scene, int materialId, int mode) = 0;
    virtual void setupWithScene(HubScene* scene, int first, int second, int third, int fourth) = 0;
};

// FuseBookResultDialog.
class FuseBookResultSetup {
public:
    virtual ~FuseBookResultSetup() = default;
    virtual void setupWithSceneWithAnimalListID(HubScene* scene, int listId) = 0;
    virtual void setupWithSceneWithEquipListID(HubScene* scene, int listId) = 0;
};

// FriendAssistRewardDialog.
class FriendAssistRewardSetup {
public:
    virtual ~FriendAssistRewardSetup() = default;
    virtual void setupLimitStateWithScene(HubScene* scene) = 0;
    virtual void setupWithScene(HubScene* scene, int userId, int reward) = 0;
};

// WareHouseOrderSelectLayer: the current order, then the page told of the
// chosen one.
class OrderSelectSetup {
public:
    virtual ~OrderSelectSetup() = default;
    virtual void setupWithScene(HubScene* scene, int current) = 0;
    virtual void setOrderDelegate(UILayer* page) = 0;
};
