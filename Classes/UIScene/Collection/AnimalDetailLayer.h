#pragma once
// The animal detail dialog: one animal, owned (view or edit), a friend's, a
// duel opponent's or a preview. Level-ups, skill-ups and rage-skill-ups are
// applied to the player state at once and sent together (4010) before
// anything that leaves the dialog; every such action is kept as a pending
// event and carried out on the reply. Star-up (4011) and rare-up (4012) are
// sent at once and applied on their replies.
// Children: 0..2 the sub panel in place (z 10), 3 the main panel (z 11), 4
// the hold description (z 12, labels 0..2).
//
// Ownership: the hub owns the dialog (tag 101); the dialog owns its panels
// and is PlayerManager's energy-change delegate while it lives. Main thread
// only.

#include <string>

#include "Core/Frame/AlertDialogNet.h"
#include "PlayerManager/EnergyChangeDelegate.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "UIScene/HubBackKeyDialog.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class AnimalDetailEvolvePanel;
class AnimalDetailMainPanel;
class AnimalDetailSkillPanel;
class UIScene;

class AnimalDetailLayer : public AlertDialogNet,
                          public EnergyChangeDelegate,
                          public HubBackKeyDialog,
                          public AnimalDetailSetup,
                          public engine::LayoutMemberVariableAssigner,
                          public AnimalDetailGuideTarget {
public:
    enum Tag { kMainPanelTag = 3, kHoldDescTag = 4 };
    enum Panel { kSkillPad = 0, kEvolvePanel = 1, kEquipPanel = 2 };
    // The pending button events.
    enum Event {
        kNoEvent = -1,
        kClose = 0,
        kBuySkillPoints = 1,
        kStarUp = 2,
        kRareUp = 3,
        kMaterialSlot = 4,
        kEquipPicker = 5,
        kEquipDetail = 6,
        kBuyFeat = 7,
        kMaterialDetail = 8,
        kNext = 9,
        kPrevious = 10,
        kBuyGold = 11,
    };
    static constexpr int kSubPanelZ = 10;
    static constexpr int kMainPanelZ = 11;
    static constexpr int kHoldDescZ = 12;

    static AnimalDetailLayer* create();
    ~AnimalDetailLayer() override;

    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;
    virtual void energyChanged() override;

    virtual int getCurrentPanelIndex() const { return _currentPanel; }
    void setCurrentPanelIndex(int panel) override { _currentPanel = panel; }
    virtual float getStartX() const { return _startX; }
    virtual void setStartX(float x) { _startX = x; }
    virtual float getEndX() const { return _endX; }
    virtual void setEndX(float x) { _endX = x; }
    virtual float getHeight() const { return _height; }
    virtual void setHeight(float y) { _height = y; }
    virtual float getMoveTime() const { return _moveTime; }
    virtual void setMoveTime(float seconds) { _moveTime = seconds; }

    // The hub's openers.
    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int listId, int mode) override;
    void setupWithScene(HubScene* scene, const engine::VariantMap& friendEntry) override;
    void setupWithSceneWithDuelDesc(HubScene* scene, const engine::VariantList& desc) override;
    void setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const engine::VariantList& desc) override;

    void itemPressed(IconTouchItem* item) override;
    void itemHold(IconTouchItem* item) override;
    void itemHoldStart(HoldTouchItem* item) override;
    void itemHoldEnd() override;
    void resumeDialog() override;
    void messageReceieved() override;
    void backKeyPressed() override { closePress(); }
    void closePress(engine::Ref*) override { closePress(); }
    void cancelPress(engine::Ref*) override { closePress(); }

    // Buttons of the panels, rows and widgets.
    void closePress();
    void goToNext();
    void goToPrevious();
    void starUpgradePress() override;
    void rareUpgradePress() override;
    void upgradeSkillPointPress();
    void equipPress(int equipIndex);
    void skillPanelPress();
    void evolvePanelPress() override;
    void equipPanelPress() override;
    void upgradePress() override;
    bool skillUpgradePress(int slot) override;
    bool rageSkillUpgradePress();
    void showAnimalCard();
    void showEvolveResultDialog();
    void showRareUpResultDialog();
    bool showNextPrevious() const;
    int getAnimalLevel() const;
    AnimalDetailEvolvePanel* getEvolvePanel() const;
    // For the tutorial's guides (AnimalDetailLayerGuide.cpp).
    IconTouchItem* getEvolvePanelMaterialIcon(int slot) override;

    int getMode() const { return _mode; }
    int getListIndex() const { return _listIndex; }
    int getPendingEvent() const { return _pendingEvent; }
    bool isPendingSync() const { return _pendingSync; }
    bool isPanelMoving() const { return _panelMoving; }
    bool isBusy() const { return _busy; }
    int getCachedSkillPoints() const { return _cachedSkillPoints; }
    AnimalDetailMainPanel* getMainPanel() const { return _mainPanel; }
    // The skill panel of the sub panel in place, or null.
    AnimalDetailSkillPanel* getSkillPanel() const;
    // The synchronisation body as sent.
    engine::VariantMap upgradeMessageBody() const;

private:
    // Waiting, a slide or an effect: presses are ignored.
    bool blocked() const;
    UIScene* hub() const;
    // The description the panels read: the given one, or the friend's.
    engine::VariantList shownDesc() const;
    void setupWithScene(HubScene* scene, const engine::VariantList& desc, int mode);
    void placeHoldDesc();
    void dispatchItem(IconTouchItem* item);
    engine::Node* createPanel(int panel);
    void switchToPanel(int panel);
    void panelMoveEnd(engine::Node* panel);
    void resetToListIndex(int listIndex);

    // The gate: send 4010 first when upgrades are pending, else carry out.
    void raiseEvent(int event);
    void carryOutPendingEvent();
    void sendUpgradeMessage();
    void closeUI();
    void showEquipDetail();
    void refreshTopBar();
    void applyUpgradeReply(const engine::VariantMap& body);

    int _mode = 0;
    int _listIndex = -1;
    engine::VariantMap _friendEntry;
    engine::VariantList _desc;
    AnimalDetailMainPanel* _mainPanel = nullptr;
    int _materialItemID = -1;
    int _countToFit = 0;
    int _slotID = 0;
    bool _canEquip = false;
    int _equipIndex = 0;
    int _pendingEvent = kNoEvent;
    bool _panelMoving = false;
    bool _pendingSync = false;
    bool _pressed = false;
    bool _busy = false;
    engine::Node* _holdDesc = nullptr;
    int _cachedSkillPoints = 0;
    int _currentPanel = kSkillPad;
    float _startX = 0.0f;
    float _endX = 0.0f;
    float _height = 0.0f;
    float _moveTime = 0.0f;
};
