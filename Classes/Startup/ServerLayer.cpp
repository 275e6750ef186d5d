/*
 * Runs the server picker: setupWithScene looks up the child nodes by tag, works out the thumb's
 * travel, fills the two fixed rows and loads the first list. From then on the list's scroll
 * position is the shared state: update copies it to the thumb each frame, and a drag on the bar
 * writes it back through setScrollPercent. A row press ends in itemPressed, which turns the row's
 * tag into a server id, hands it to the login layer and closes the picker.
 */
#include "Startup/ServerLayer.h"

#include <algorithm>

#include "Core/AccountManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "Network/NetManager.h"
#include "Startup/GCAccountBar.h"
#include "Startup/InitScene.h"
#include "Startup/LoginLayer.h"
#include "Startup/ServerBar.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

using engine::lookup;

ServerLayer* ServerLayer::create() { return engine::createAndInit<ServerLayer>(); }

ServerLayer::~ServerLayer() {
    // The listener's callbacks hold a bare pointer to this layer, so it has to leave the
    // dispatcher before the layer is gone. It is null if init stopped before making it.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool ServerLayer::init() {
    if (!UILayer::init()) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(kOpacity);
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    return true;
}

// Nothing is bound by name, because setupWithScene finds the children by their tags.
bool ServerLayer::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool ServerLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    // The indent has to arrive before setupWithScene, which works it into the thumb's range once;
    // a later change does not move the ends.
    if (target != this || name != "scrollBarIndent") return false;
    _scrollBarIndent = value.asInt();
    return true;
}

engine::MenuHandler ServerLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "switchServerType:") return [this](engine::Ref* sender) { switchServerType(sender); };
    return {};
}

engine::ControlHandler ServerLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void ServerLayer::setupFixedRow(int tag, const engine::VariantMap& entry) {
    auto* row = dynamic_cast<ServerBar*>(getChildByTag(tag));
    if (!row) return;
    // An empty entry means there is no such server to offer, so the row is hidden rather than
    // shown with blank text.
    if (entry.empty()) {
        row->setVisible(false);
        return;
    }
    row->setVisible(true);
    // The row keeps its fixed negative tag instead of taking the server id, so getChildByTag still
    // finds it and itemPressed can tell it from a list row.
    row->setupWithServerInfo(entry, tag);
    row->setPressDelegate(this);
}

void ServerLayer::setupWithScene(InitScene* scene, LoginLayer* loginLayer) {
    _initScene = scene;
    _loginLayer = loginLayer;
    _houseView = dynamic_cast<WareHouseScroll*>(getChildByTag(kListTag));
    if (_houseView) _houseView->initContainer();
    _scrollBar = getChildByTag(kBarTag);
    _scrollThumb = getChildByTag(kThumbTag);
    if (_scrollBar) {
        // The ends are in this layer's coordinates and take the bar's position as its middle. A
        // bar 200 high at y 300 with an indent of 10 gives a top of 390 and a bottom of 210.
        const float half = _scrollBar->getContentSize().height / 2;
        _thumbTopY = _scrollBar->getPositionY() + half - static_cast<float>(_scrollBarIndent);
        _thumbBottomY = _scrollBar->getPositionY() - half + static_cast<float>(_scrollBarIndent);
    }
    NetManager* net = NetManager::getInstance();
    _lastServerId = AccountManager::sharedAccountManager()->getLastServerUID();
    setupFixedRow(kLastServerRowTag, net->getServerInfoByServerID(_lastServerId));
    const engine::VariantMap recommended = net->getRecommendServerInfo();
    setupFixedRow(kRecommendRowTag, recommended);
    // The id is kept apart because the row's own tag is -2; -1 stands for no recommendation, in
    // which case the row is hidden too.
    _recommendServerId = recommended.empty() ? -1 : lookup(recommended, "server_id").asInt();
    // The list view must be found and its container set up before this first fill.
    setupWithServerType(kAllServers);
    scheduleUpdate();
}

void ServerLayer::setupWithServerType(int type) {
    // The type is recorded even without a list view, so switchServerType compares against the last
    // type asked for. A type other than the two known ones leaves the list empty.
    _serverType = type;
    if (!_houseView) return;
    _houseView->clearContainer();
    if (type == kAllServers)
        initAllServerScrollView();
    else if (type == kMyAccounts)
        initMyAccountScrollView();
}

void ServerLayer::initAllServerScrollView() {
    const engine::VariantList list = NetManager::getInstance()->getServerInfoList();
    _houseView->setupContainerByCount(list.size());
    // Percent 0 is the top of the thumb's travel, so a newly filled list starts at its beginning.
    _houseView->setContentPercet(0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* row = dynamic_cast<ServerBar*>(LayoutManager::readNodeGraph("Elm_ServerBar.uilx", nullptr));
        // A layout that does not yield a ServerBar is skipped, and its index i is then not given
        // to another row.
        if (!row) continue;
        const int id = list[i]["server_id"].asInt();
        // Here the tag is the server id itself, which itemPressed passes on unchanged.
        row->setupWithName(list[i]["name2"].asString(), list[i]["state"].asInt(), id);
        row->setPressDelegate(this);
        row->setContainerDelegate(_houseView);
        _houseView->addItem(row);
        _houseView->arrangeItemOrder(static_cast<int>(i), id);
    }
}

void ServerLayer::initMyAccountScrollView() {
    const engine::VariantList list = NetManager::getInstance()->getGameCenterAccount();
    _houseView->setupContainerByCount(list.size());
    _houseView->setContentPercet(0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* row = dynamic_cast<GCAccountBar*>(LayoutManager::readNodeGraph("Elm_AccountBar.uilx", nullptr));
        if (!row) continue;
        const int id = list[i]["server_id"].asInt();
        row->setupWithDesc(list[i].asMap());
        // Account rows carry the server id as their tag as well, so itemPressed treats them like
        // server rows.
        row->setTag(id);
        row->setPressDelegate(this);
        row->setContainerDelegate(_houseView);
        row->setHoldDelegate(nullptr);
        _houseView->addItem(row);
        _houseView->arrangeItemOrder(static_cast<int>(i), id);
    }
}

void ServerLayer::update(float) { syncScrollPercent(); }

void ServerLayer::syncScrollPercent() {
    // The list is the source of the position here; setScrollPercent moves the thumb and hands the
    // same percent back to the list.
    if (_houseView) setScrollPercent(_houseView->getContentPercent());
}

void ServerLayer::setScrollPercent(float percent) {
    // Percent runs from 0 at the top to 1 at the bottom: with ends 390 and 210, 0.25 gives 390 -
    // 0.25 * 180 = 345.
    float y = _thumbTopY - percent * (_thumbTopY - _thumbBottomY);
    // The min and max keep the clamp's bounds in order even when a large indent puts the top end
    // below the bottom one; std::clamp is undefined for reversed bounds.
    y = std::clamp(y, std::min(_thumbBottomY, _thumbTopY), std::max(_thumbBottomY, _thumbTopY));
    if (_scrollThumb) _scrollThumb->setPosition(_scrollThumb->getPositionX(), y);
    if (_houseView) _houseView->setContentPercet(percent);
}

void ServerLayer::switchServerType(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // The button's tag doubles as the server type, 0 for all servers and 1 for the accounts.
    // Pressing the current type's button does nothing, so the list keeps its scroll position.
    if (node->getTag() != _serverType) setupWithServerType(node->getTag());
}

void ServerLayer::dragThumb(engine::Touch* touch) {
    const float span = _thumbTopY - _thumbBottomY;
    // Without a bar, or with an indent that uses up its height, there is no travel; leaving here
    // avoids dividing by zero and clamping with reversed bounds.
    if (span <= 0.0f) return;
    // The touch is taken in this layer's space, the one the two ends were computed in, not in the
    // bar's. A touch at y 345 between 390 and 210 gives 45 / 180 = 0.25, the inverse of
    // setScrollPercent.
    const float y = std::clamp(convertTouchToNodeSpace(touch).y, _thumbBottomY, _thumbTopY);
    setScrollPercent((_thumbTopY - y) / span);
}

bool ServerLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!_scrollBar) return false;
    const engine::Vec2 local = _scrollBar->convertTouchToNodeSpace(touch);
    const engine::Size& size = _scrollBar->getContentSize();
    // The test is in the bar's own space, from 0 to its size with the edges included. Returning
    // false declines the touch, so a drag has to start on the bar, though it may leave it
    // afterwards.
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    // The thumb jumps to the touched point at once, without waiting for a move.
    dragThumb(touch);
    return true;
}

void ServerLayer::onTouchMoved(engine::Touch* touch, engine::Event*) { dragThumb(touch); }

void ServerLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void ServerLayer::itemPressed(IconTouchItem* item) {
    auto* row = dynamic_cast<engine::Node*>(item);
    if (!row) return;
    engine::RefPtr<ServerLayer> self(this);  // closing the list removes this screen
    int id = row->getTag();
    // The fixed rows carry marker tags, not ids: a press on the row tagged -3 with a last server
    // of 12 selects 12.
    if (id == kRecommendRowTag)
        id = _recommendServerId;
    else if (id == kLastServerRowTag)
        id = _lastServerId;
    if (_loginLayer) _loginLayer->selectServerID(id);
    SoundController::getInstance()->playUIButtonOKSound();
    if (_initScene) _initScene->closeServerLayer();
}
