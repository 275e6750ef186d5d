/*
 * Builds the dialog for one animal, swaps its sub panels with a slide, and turns touches on items
 * into events. The list index picks the data source: zero or above reads the player's own list,
 * while -1 reads a description, either the given one or the friend's. A touch first copies what
 * its event needs into members, because raiseEvent may have to wait for a server reply before
 * acting. Most presses are dropped, not queued, while blocked() holds.
 */
#include "UIScene/Collection/AnimalDetailLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/MaterialItemButton.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Collection/AnimalDetailEquipBar.h"
#include "UIScene/Collection/AnimalDetailEquipPanel.h"
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalDetailMainPanel.h"
#include "UIScene/Collection/AnimalDetailSkillPanel.h"
#include "UIScene/Collection/AnimalSkillPad.h"
#include "UIScene/Collection/AnimalSkillTouchItem.h"
#include "UIScene/Collection/EvolveMaterialIcon.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Sequence.h"

namespace {

// Indexed by the Panel values, which are also the child tags of the sub panels, so the order here
// must follow the enum.
constexpr const char* kPanelFiles[] = {"Layer_AnimalSkillPad.uilx", "Layer_AnimalDetailEvolvePanel.uilx",
                                       "Layer_AnimalDetailEquipPanel.uilx"};

}  // namespace

AnimalDetailLayer* AnimalDetailLayer::create() {
    auto* dialog = engine::createAndInit<AnimalDetailLayer>();
    if (dialog) PlayerManager::getInstance()->energyChangeDelegate = dialog;
    return dialog;
}

AnimalDetailLayer::~AnimalDetailLayer() {
    PlayerManager* player = PlayerManager::getInstance();
    // Another dialog may have registered itself since, and its registration must survive this
    // destructor.
    if (player->energyChangeDelegate == this) player->energyChangeDelegate = nullptr;
    _friendEntry.clear();
    _desc.clear();
}

bool AnimalDetailLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                               const engine::Variant& value) {
    // Only the dialog's own properties are taken. The setup methods and the slides read these four
    // values, so they must be assigned before a setup call; until then they are 0.
    if (target != this) return false;
    if (name == "startX")
        _startX = value.asFloat();
    else if (name == "endX")
        _endX = value.asFloat();
    else if (name == "height")
        _height = value.asFloat();
    else if (name == "moveTime")
        _moveTime = value.asFloat();
    else
        return false;
    return true;
}

UIScene* AnimalDetailLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

bool AnimalDetailLayer::blocked() const { return getNetState() != NET_DIALOG_IDLE || _panelMoving || _busy; }

// A given description wins over the friend's. A friend entry without a "petdesc" list gives an
// empty list, so callers must check the size before indexing.
engine::VariantList AnimalDetailLayer::shownDesc() const {
    if (!_desc.empty()) return _desc;
    auto it = _friendEntry.find("petdesc");
    return it != _friendEntry.end() && it->second.isList() ? it->second.asList() : engine::VariantList();
}

void AnimalDetailLayer::placeHoldDesc() {
    _holdDesc = getChildByTag(kHoldDescTag);
    if (!_holdDesc) return;
    _holdDesc->setLocalZOrder(kHoldDescZ);
    _holdDesc->setVisible(false);
}

// --- set-up ---

void AnimalDetailLayer::setupWithScene(HubScene* scene, int listId, int mode) {
    AlertDialogNet::setupWithScene(scene);
    _mode = mode;
    _listIndex = listId;
    _friendEntry.clear();
    _desc.clear();
    _cachedSkillPoints = PlayerManager::getInstance()->getSkillPoint();
    // createPanel reads the list index and mode, so both are set above. The opening panel is
    // whatever setCurrentPanelIndex chose beforehand, else the skill pad.
    if (engine::Node* panel = createPanel(_currentPanel)) panel->setPosition(engine::Vec2(_startX, _height));
    _mainPanel = dynamic_cast<AnimalDetailMainPanel*>(getChildByTag(kMainPanelTag));
    if (_mainPanel) {
        _mainPanel->setupWithAnimalDetailLayer(this, listId, mode);
        _mainPanel->setLocalZOrder(kMainPanelZ);
    } else {
        ENGINE_WARN("animal detail: no main panel");
    }
    placeHoldDesc();
}

void AnimalDetailLayer::setupWithScene(HubScene* scene, const engine::VariantMap& friendEntry) {
    _friendEntry = friendEntry;
    _listIndex = -1;
    // shownDesc() prefers _desc, so a leftover description has to go before the friend's can be
    // read on the next line.
    _desc.clear();
    setupWithScene(scene, shownDesc(), 0);
}

void AnimalDetailLayer::setupWithSceneWithDuelDesc(HubScene* scene, const engine::VariantList& desc) {
    _desc = desc;
    _listIndex = -1;
    _friendEntry.clear();
    setupWithScene(scene, desc, 0);
}

// Shared by the friend and duel openers. The description passed in reaches only the main panel;
// sub panels read shownDesc(), now and after each switch, so the caller must have filled _desc or
// _friendEntry first.
void AnimalDetailLayer::setupWithScene(HubScene* scene, const engine::VariantList& desc, int mode) {
    AlertDialogNet::setupWithScene(scene);
    _mode = mode;
    _listIndex = -1;
    _mainPanel = dynamic_cast<AnimalDetailMainPanel*>(getChildByTag(kMainPanelTag));
    if (_mainPanel) {
        _mainPanel->setupWithAnimalDetailLayer(this, desc, mode);
        _mainPanel->setLocalZOrder(kMainPanelZ);
    }
    // A description has no evolve panel.
    if (_currentPanel == kEvolvePanel) _currentPanel = kSkillPad;
    if (engine::Node* panel = createPanel(_currentPanel)) panel->setPosition(engine::Vec2(_startX, _height));
    placeHoldDesc();
}

// The preview's description is handed straight to the two panels and not stored, so shownDesc() is
// empty here. That is why the pad is built in place instead of through createPanel, and mode 2
// then makes the panel buttons do nothing.
void AnimalDetailLayer::setupWithSceneWithPreviewAnimalDesc(HubScene* scene, const engine::VariantList& desc) {
    AlertDialogNet::setupWithScene(scene);
    _desc.clear();
    _friendEntry.clear();
    _listIndex = -1;
    _mode = 2;
    _currentPanel = kSkillPad;
    _mainPanel = dynamic_cast<AnimalDetailMainPanel*>(getChildByTag(kMainPanelTag));
    if (_mainPanel) {
        _mainPanel->setupWithAnimalDetailLayer(this, desc, 2);
        _mainPanel->setLocalZOrder(kMainPanelZ);
    }
    if (auto* pad = dynamic_cast<AnimalSkillPad*>(LayoutManager::readNodeGraph(kPanelFiles[kSkillPad], this))) {
        pad->setupWithAnimalDetailLayer(this, desc);
        addChild(pad, kSubPanelZ, kSkillPad);
        pad->setPosition(engine::Vec2(_startX, _height));
    }
    placeHoldDesc();
}

// --- sub panels ---

engine::Node* AnimalDetailLayer::createPanel(int panel) {
    // Keeps the index inside kPanelFiles.
    if (panel < kSkillPad || panel > kEquipPanel) return nullptr;
    // The evolve panel can only be set up from a list index, so a described animal gets null.
    if (panel == kEvolvePanel && _listIndex < 0) return nullptr;
    engine::Node* root = LayoutManager::readNodeGraph(kPanelFiles[panel], this);
    const engine::VariantList desc = shownDesc();
    // The class read from the layout and the requested number must both agree. On a mismatch
    // nothing is added and the caller gets null, which it has to check.
    if (auto* pad = dynamic_cast<AnimalSkillPad*>(root); pad && panel == kSkillPad) {
        if (_listIndex >= 0)
            pad->setupWithAnimalDetailLayer(this, _listIndex, _mode);
        else
            pad->setupWithAnimalDetailLayer(this, desc);
    } else if (auto* evolve = dynamic_cast<AnimalDetailEvolvePanel*>(root); evolve && panel == kEvolvePanel) {
        evolve->setupWithAnimalDetailLayer(this, _listIndex, _mode);
    } else if (auto* equip = dynamic_cast<AnimalDetailEquipPanel*>(root); equip && panel == kEquipPanel) {
        if (_listIndex >= 0)
            equip->setupWithAnimalDetailLayer(this, _listIndex, _mode);
        else
            equip->setupWithAnimalDetailLayer(this, desc);
    } else {
        ENGINE_WARN("animal detail: %s is not panel %d", kPanelFiles[panel], panel);
        return nullptr;
    }
    // The tag is the panel number, which is how getChildByTag(_currentPanel) finds the panel
    // later.
    addChild(root, kSubPanelZ, panel);
    return root;
}

// The old panel slides from the start to the end position while the new one comes the other way.
// Going from 0 to 2, both are children for a moment, told apart by their tags.
void AnimalDetailLayer::switchToPanel(int panel) {
    if (panel == _currentPanel) return;
    engine::Node* old = getChildByTag(_currentPanel);
    _currentPanel = panel;
    if (old) {
        // Set only when there is an old panel, because only that panel's call-back clears it
        // again. Without one, the flag would stay on and block the presses.
        _panelMoving = true;
        old->runAction(engine::Sequence::create(engine::MoveTo::create(_moveTime, engine::Vec2(_endX, _height)),
                                                engine::CallFunc::create([this, old] { panelMoveEnd(old); })));
    }
    if (engine::Node* shown = createPanel(panel)) {
        shown->setPosition(engine::Vec2(_endX, _height));
        shown->runAction(engine::MoveTo::create(_moveTime, engine::Vec2(_startX, _height)));
    }
}

void AnimalDetailLayer::panelMoveEnd(engine::Node* panel) {
    // The call-back runs inside the panel's own action: keep it alive.
    engine::RefPtr<engine::Node> keep(panel);
    panel->removeFromParentAndCleanup(true);
    // Cleared before the tutorial event goes out, so the slide no longer blocks a press made in
    // answer to it.
    _panelMoving = false;
    TutorialTriggers::raise(TutorialEvent::DetailPanelArrived);
}

void AnimalDetailLayer::skillPanelPress() {
    if (blocked() || _mode == 2) return;
    SoundController::getInstance()->playUIButtonOKSound();
    switchToPanel(kSkillPad);
}

void AnimalDetailLayer::evolvePanelPress() {
    if (blocked() || _mode == 2 || _listIndex < 0) return;
    SoundController::getInstance()->playUIButtonOKSound();
    switchToPanel(kEvolvePanel);
}

void AnimalDetailLayer::equipPanelPress() {
    if (blocked() || _mode == 2) return;
    SoundController::getInstance()->playUIButtonOKSound();
    switchToPanel(kEquipPanel);
}

// Looks by tag, not by the current panel, so an evolve panel that is still sliding out is found
// too. Null when none is a child.
AnimalDetailEvolvePanel* AnimalDetailLayer::getEvolvePanel() const {
    return dynamic_cast<AnimalDetailEvolvePanel*>(getChildByTag(kEvolvePanel));
}

AnimalDetailSkillPanel* AnimalDetailLayer::getSkillPanel() const {
    // Looks under the current panel's number, so a pad that is sliding out is not returned, and
    // the other two panels give null.
    auto* pad = dynamic_cast<AnimalSkillPad*>(getChildByTag(_currentPanel));
    return pad ? pad->getSkillPanel() : nullptr;
}

int AnimalDetailLayer::getAnimalLevel() const { return _mainPanel ? _mainPanel->getLevel() : 0; }

bool AnimalDetailLayer::showNextPrevious() const {
    if (_listIndex < 0 || !getScene()) return false;
    // Next and previous are answered by the warehouse layer, so they are offered only while that
    // layer is the hub's current one.
    return dynamic_cast<WareHouseLayerGeneral*>(getScene()->getChildByTag(UI_TAG_LAYER)) != nullptr;
}

void AnimalDetailLayer::resetToListIndex(int listIndex) {
    _listIndex = listIndex;
    if (_mainPanel) {
        _mainPanel->setupWithAnimalDetailLayer(this, listIndex, _mode);
        _mainPanel->setLocalZOrder(kMainPanelZ);
    }
    engine::Node* old = getChildByTag(_currentPanel);
    const engine::Vec2 at = old ? old->getPosition() : engine::Vec2(_startX, _height);
    // The old panel must go before createPanel runs, since its replacement carries the same tag.
    // The new panel takes over the old position without a slide.
    if (old) old->removeFromParentAndCleanup(true);
    if (engine::Node* panel = createPanel(_currentPanel)) panel->setPosition(at);
    if (_holdDesc) _holdDesc->setVisible(false);
}

// --- items and holds ---

void AnimalDetailLayer::itemPressed(IconTouchItem* item) {
    if (blocked()) return;
    // Tells a tap from a hold. It is kept in a member because the event that reads it may be
    // carried out only after a reply.
    _pressed = true;
    dispatchItem(item);
}

void AnimalDetailLayer::itemHold(IconTouchItem* item) {
    if (blocked()) return;
    _pressed = false;
    dispatchItem(item);
}

// Everything an event needs is copied out of the item here, so the item itself is not needed once
// a reply arrives. An item of any other class raises nothing.
void AnimalDetailLayer::dispatchItem(IconTouchItem* item) {
    if (auto* icon = dynamic_cast<EvolveMaterialIcon*>(item)) {
        _materialItemID = icon->getMaterialItemID();
        _countToFit = icon->getCountToFit();
        _slotID = icon->getSlotID();
        _canEquip = icon->getCanEquip();
        raiseEvent(kMaterialSlot);
    } else if (auto* bar = dynamic_cast<AnimalDetailEquipBar*>(item)) {
        _equipIndex = bar->getEquipIndex();
        raiseEvent(kEquipDetail);
    } else if (auto* button = dynamic_cast<MaterialItemButton*>(item)) {
        _materialItemID = button->getMaterialID();
        raiseEvent(kMaterialDetail);
    }
}

void AnimalDetailLayer::itemHoldStart(HoldTouchItem* item) {
    // Only a slide stops the description; waiting for a reply does not.
    if (_panelMoving || !_holdDesc || !item) return;
    auto* row = dynamic_cast<AnimalSkillTouchItem*>(item);
    if (!row) return;
    _holdDesc->setVisible(true);
    for (int line = 0; line < 3; ++line) LabelText::set(_holdDesc->getChildByTag(line), row->getSkillDescOf(line));
    // The row's position is in its parent's space, so it goes through world space to reach the
    // dialog's.
    const engine::Vec2 world =
        row->getParent() ? row->getParent()->convertToWorldSpace(row->getPosition()) : row->getPosition();
    const engine::Vec2 at = convertToNodeSpace(world);
    // With both anchors in the middle, the description's lower edge meets the row's upper edge: a
    // row 80 high and a description 120 high give 40 + 60 = 100 above the row's position.
    _holdDesc->setPosition(
        engine::Vec2(at.x, at.y + row->getContentSize().height / 2.0f + _holdDesc->getContentSize().height / 2.0f));
}

void AnimalDetailLayer::itemHoldEnd() {
    if (_holdDesc) _holdDesc->setVisible(false);
}

void AnimalDetailLayer::resumeDialog() {
    AlertDialogNet::resumeDialog();
    // The points may have changed while another dialog was open, and skillUpgradePress decides by
    // this copy when to send.
    _cachedSkillPoints = PlayerManager::getInstance()->getSkillPoint();
    AnimalDetailEvolvePanel* evolve = getEvolvePanel();
    // The refresh below, the main panel's part included, runs only for a listed animal with the
    // evolve panel in place.
    if (!evolve || _listIndex == -1) return;
    evolve->setupRareGroup(_listIndex);
    evolve->setupStarGroup(_listIndex);
    if (_mainPanel) _mainPanel->doAnimalEquipRune();
}

void AnimalDetailLayer::showAnimalCard() {
    if (blocked() || !_mainPanel) return;
    // The main panel supplies the values, so a listed animal and a described one are handled
    // alike.
    SceneManager::getInstance()->showAnimalCardLayerWithAnimalDesc(
        _mainPanel->getAnimalID(), _mainPanel->getAnimalRare(), _mainPanel->getAnimalStar());
}
