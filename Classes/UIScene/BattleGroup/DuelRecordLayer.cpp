/*
 * Shows one page of duel records at a time and fetches a page when it is opened. setupWithScene
 * and pagePress send the request, and messageReceieved fills the rows from the reply and sets the
 * layer idle. The net state is the lock between them: tab, row and back presses are dropped while
 * it is not idle, and the list does not drive the scroll bar then. A row press sends a second kind
 * of request, whose reply goes to DualManager for the opponent dialog.
 */
#include "UIScene/BattleGroup/DuelRecordLayer.h"

#include <string>

#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/DualManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/DuelScroll.h"
#include "UIScene/BattleGroup/PvpReply.h"
#include "UIScene/BattleGroup/RecordBar.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/ui/MenuItem.h"

using engine::lookup;

DuelRecordLayer* DuelRecordLayer::create() { return engine::createAndInit<DuelRecordLayer>(); }

DuelRecordLayer::~DuelRecordLayer() {
    // The listener's callbacks hold a plain pointer to this layer, so it must be taken off the
    // dispatcher before the layer is gone.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
}

UIScene* DuelRecordLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

bool DuelRecordLayer::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool DuelRecordLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                             const engine::Variant& value) {
    // Only the layer's own property is taken. The value must arrive before setupWithScene, which
    // hands it to the scroll bar; a later change of the field does not reach the bar by itself.
    if (target != this || name != "scrollBarIndent") return false;
    _scrollBarIndent = value.asInt();
    return true;
}

engine::MenuHandler DuelRecordLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "pagePress:") return [this](engine::Ref* sender) { pagePress(sender); };
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return {};
}

engine::ControlHandler DuelRecordLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void DuelRecordLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    // The check keeps a repeated setup from registering a second listener, which would handle each
    // touch twice.
    if (!_touchListener) {
        _touchListener = engine::EventListenerTouchOneByOne::create();
        _touchListener->setSwallowTouches(true);
        _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    }
    _list = dynamic_cast<DuelScroll*>(getChildByTag(kListTag));
    _scrollBar.setup(this, getChildByTag(kBarTag), getChildByTag(kThumbTag), _scrollBarIndent);
    _page = kDefendPage;
    // The locally known cup count fills the label until the record reply brings the server's
    // number.
    LabelText::set(getChildByTag(kCupTag), std::to_string(PlayerManager::getInstance()->getDuelCupCount()));
    widgets::runTimeline(this, "arrange_defend");
    sendNetMessage(MSG_DUEL_RECORD, engine::VariantMap{{"isattack", false}});
    scheduleUpdate();
}

void DuelRecordLayer::update(float) {
    // A tab's tag is its page number, so the tab of the open page is disabled and the other can be
    // pressed. Setting this on each update means pagePress has only to change _page.
    if (engine::Node* tabs = getChildByTag(kTabMenuTag))
        for (engine::Node* child : tabs->getChildren())
            if (auto* tab = dynamic_cast<engine::MenuItem*>(child)) tab->setEnabled(tab->getTag() != _page);
    // The list leads the bar just while the layer is idle. During a request the bar keeps the
    // position that pagePress or a drag gave it.
    if (getNetState() == NET_LAYER_IDLE) syncScrollPercent();
}

void DuelRecordLayer::setScrollPercent(float percent) { _scrollBar.setPercent(percent, _list); }

void DuelRecordLayer::syncScrollPercent() {
    if (_list) setScrollPercent(_list->getContentPercent());
}

bool DuelRecordLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Returning true claims the touch, and the moves that follow then drag the list. A touch
    // outside the bar, or on a hidden page, is left to others.
    if (!isVisible() || !_scrollBar.contains(touch)) return false;
    setScrollPercent(_scrollBar.percentAt(touch));
    return true;
}

void DuelRecordLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // No contains check here: a drag that began on the bar goes on when the finger slides off it.
    setScrollPercent(_scrollBar.percentAt(touch));
}

void DuelRecordLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void DuelRecordLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    if (PvpReply::failed(body)) return;
    if (net->getReceievePara() == MSG_DUEL_PLAYER_INFO) {
        SoundController::getInstance()->playUIButtonOKSound();
        // The description must be stored before the dialog opens, because the dialog reads it from
        // DualManager during its setup.
        DualManager::getInstance()->setDuelInfoDesc(body);
        setNetState(NET_LAYER_IDLE);
        if (UIScene* scene = hub()) scene->showDuelPlayerInfoLayer();
        return;
    }
    if (net->getReceievePara() != MSG_DUEL_RECORD) return;
    LabelText::set(getChildByTag(kCupTag), std::to_string(lookup(body, "cup").asInt()));
    setupScrollView(lookup(body, "list").asList());
    setNetState(NET_LAYER_IDLE);
}

void DuelRecordLayer::setupScrollView(const engine::VariantList& records) {
    if (!_list) return;
    // This comes before the rows are placed, since arrangeItemOrder counts down from the row count
    // stored here. An empty list still gets a fresh container.
    _list->initContainer(static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto* row = dynamic_cast<RecordBar*>(LayoutManager::readNodeGraph("Elm_DuelRecordBar.uilx", this));
        if (!row) {
            ENGINE_WARN("records: row %zu cannot be built", i);
            // A row that fails leaves its slot free. If row 1 of 3 cannot be built, row 2 still
            // stands at index 2, because places come from the record's index.
            continue;
        }
        const int index = static_cast<int>(i);
        row->setupWithDesc(records[i].asMap());
        // The tag has to be set, and the row added to the list, before arrangeItemOrder, which
        // finds the row by this tag.
        row->setTag(index);
        row->setPressDelegate(this);
        row->setHoldDelegate(nullptr);
        row->setContainerDelegate(_list);
        _list->addItem(row);
        _list->arrangeItemOrder(index, index);
    }
}

void DuelRecordLayer::pagePress(engine::Ref* tab) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    auto* node = dynamic_cast<engine::Node*>(tab);
    if (!node) return;
    _page = node->getTag();
    setScrollPercent(0);
    // The old rows go at once, so defence records are not shown under the attack tab while its
    // reply is awaited.
    if (_list) _list->cleanContainer();
    SoundController::getInstance()->playUIButtonOKSound();
    if (_page == kAttackPage) {
        widgets::runTimeline(this, "arrange_attack");
        sendNetMessage(MSG_DUEL_RECORD, engine::VariantMap{{"isattack", true}});
    } else if (_page == kDefendPage) {
        widgets::runTimeline(this, "arrange_defend");
        sendNetMessage(MSG_DUEL_RECORD, engine::VariantMap{{"isattack", false}});
    }
}

void DuelRecordLayer::itemPressed(IconTouchItem* item) {
    auto* row = dynamic_cast<RecordBar*>(item);
    if (getNetState() != NET_LAYER_IDLE || !row) return;
    // The row carries its player's id, so the press needs no look back into the record list, which
    // is not kept.
    sendNetMessage(MSG_DUEL_PLAYER_INFO, engine::VariantMap{{"userid", row->getUserID()}});
}

void DuelRecordLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (UIScene* scene = hub()) scene->showDuelLayer();
}
