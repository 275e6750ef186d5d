/*
 * Maintains the scene tree and derives transforms, displayed opacity and draw order from it.
 * Adding or removing a child updates the sorted child list, the parent link and the draw-hook
 * counts together, and passes enter or exit calls down when the parent is running. Scheduling,
 * actions and listeners are delegated to the director's shared managers, keyed by the node
 * pointer. New callbacks and actions start paused unless the node is running and not paused, and
 * onEnter and onExit switch that state through resume and pause.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"

namespace engine {

namespace {
unsigned long g_nextArrival = 1;
}

Node* Node::create() { return createAndInit<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Children outlive nothing of ours: drop their parent link first.
    for (Node* child : _children) child->setParent(nullptr);
    if (_userObject) _userObject->release();
    Director* director = Director::getInstance();
    // The managers were given this raw pointer as target, and the update callback captures it, so
    // the entries must go before the memory does.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() { return true; }

// --- tree

void Node::addChild(Node* child) {
    // Keeps the child's own z-order and tag. A null child gets placeholder values and is turned
    // away by the three-argument form.
    addChild(child, child ? child->_localZOrder : 0, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_tag : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    ENGINE_ASSERT(child != nullptr);
    if (!child) return;
    ENGINE_ASSERT(child->_parent == nullptr && child != this);
    // Repeats the asserted conditions as a return, so that a refused child leaves both nodes
    // unchanged when the assertion does not stop execution.
    if (child->_parent || child == this) return;
    child->_tag = tag;
    insertChild(child, localZOrder);
    child->setParent(this);
    // Adds the hooks of the child's whole subtree here and in every ancestor; without this, visit
    // would skip the new branch.
    addDrawHooks(child->_drawHooks);
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    // Entering comes last, so the child's onEnter already finds its parent, its z-order and its
    // place in the list set.
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_nextArrival++;
    // Searches from the end and stops at the first z that is not greater, which puts the child
    // after its equals. Inserting z 1 into 0, 1, 1, 2 goes to index 3.
    std::size_t index = _children.size();
    while (index > 0 && _children.at(index - 1)->_localZOrder > localZOrder) --index;
    _children.insert(index, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    // The list may hold the last reference, and the child is still used until the list lets go of
    // it.
    RefPtr<Node> keep(child);
    if (_running) {
        // Exit calls run while the child is still linked, so its handlers can reach the parent.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The count is read after exit and clean-up, so a hook switched by those calls, which has
    // already changed the ancestors' counts, is taken off correctly.
    addDrawHooks(-child->_drawHooks);
    child->setParent(nullptr);
    _children.eraseObject(child);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Walks a snapshot because removeChild changes the list itself.
    for (Node* child : _children.snapshot()) removeChild(child, cleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    // Without this reference, erasing could destroy the child before it is inserted again.
    RefPtr<Node> keep(child);
    _children.eraseObject(child);
    // The child stays linked and gets no exit or enter calls. Even with an unchanged z it moves
    // behind its equals.
    insertChild(child, localZOrder);
}

// A node with a parent must go through reorderChild, since writing the field alone would leave the
// parent's list unsorted.
void Node::setLocalZOrder(int localZOrder) {
    if (_parent)
        _parent->reorderChild(this, localZOrder);
    else
        _localZOrder = localZOrder;
}

// --- geometry

void Node::setPosition(const Vec2& position) { _position = position; }
void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}
void Node::setContentSize(const Size& size) { _contentSize = size; }
// Writes both fields directly, so overrides of setScaleX and setScaleY are not called; the
// two-argument form does call them.
void Node::setScale(float scale) { _scaleX = _scaleY = scale; }
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}
void Node::setScaleX(float scaleX) { _scaleX = scaleX; }
void Node::setScaleY(float scaleY) { _scaleY = scaleY; }
void Node::setRotation(float degrees) { _rotation = degrees; }
void Node::setVisible(bool visible) { _visible = visible; }

AffineTransform Node::getNodeToParentTransform() const {
    AffineTransform t;
    float cosR = 1.0f;
    float sinR = 0.0f;
    if (_rotation != 0.0f) {
        // Clockwise degrees.
        double radians = -static_cast<double>(_rotation) * M_PI / 180.0;
        cosR = static_cast<float>(std::cos(radians));
        sinR = static_cast<float>(std::sin(radians));
    }
    // Scale applies before rotation. At 90 degrees and scale 1, cosR is about 0 and sinR is -1, so
    // the point (1, 0) maps to (0, -1), a clockwise turn with y up.
    t.a = cosR * _scaleX;
    t.b = sinR * _scaleX;
    t.c = -sinR * _scaleY;
    t.d = cosR * _scaleY;
    Vec2 anchor = _ignoreAnchorPointForPosition ? Vec2() : getAnchorPointInPoints();
    // Chooses the translation that lands the anchor on _position. For position (100, 50), size 40
    // by 20, anchor (0.5, 0.5), scale 2 and no rotation, the anchor is (20, 10) and the result is
    // (60, 30).
    t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The order matters: the node's own transform comes first, then each ancestor's up to the
    // root.
    for (const Node* p = _parent; p; p = p->_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The anchor offset is subtracted even if the node ignores its anchor for position.
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Rect Node::getBoundingBox() const {
    AffineTransform t = getNodeToParentTransform();
    const Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(_contentSize.width, 0)),
                             t.apply(Vec2(0, _contentSize.height)),
                             t.apply(Vec2(_contentSize.width, _contentSize.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    // Rotation or negative scale can make any corner the extreme one, so all four are compared. A
    // 40 by 20 node turned 90 degrees gives a box of about 20 by 40.
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- colour and opacity

void Node::setColor(const Color3B& color) { _color = color; }

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    // A missing parent, or one that does not cascade, counts as fully opaque.
    uint8_t parentOpacity = (_parent && _parent->_cascadeOpacityEnabled) ? _parent->_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int, so it does not overflow eight bits, and the division rounds
    // down: 128 under a parent at 128 gives 64.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    if (_cascadeOpacityEnabled)
        for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    // Switching the cascade off passes 255, which returns the children to their own opacity.
    uint8_t shown = enabled ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(shown);
}

// --- user data

void Node::setUserObject(Ref* object) {
    // Retains before releasing, so setting the same object again cannot destroy it in between.
    if (object) object->retain();
    if (_userObject) _userObject->release();
    _userObject = object;
}

// --- life cycle

void Node::onEnter() {
    // Set before the children enter, so a child added to this node by one of their handlers is
    // entered by addChild. This node's own callbacks resume after the children have entered.
    _running = true;
    _children.forEachOfSnapshot([](Node* child) { child->onEnter(); });
    resume();
}

void Node::onEnterTransitionDidFinish() {
    _children.forEachOfSnapshot([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    _children.forEachOfSnapshot([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pause();
    _running = false;
    _children.forEachOfSnapshot([](Node* child) { child->onExit(); });
}

// Event listeners are left registered; the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    _children.forEachOfSnapshot([](Node* child) { child->cleanup(); });
}

void Node::pause() {
    // Remembered as well as passed on, so that work scheduled during the pause also starts paused.
    _paused = true;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _paused = false;
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::setDrawHook(bool on) {
    // Setting the same state twice must not count the hook twice in the ancestors.
    if (on == _drawHook) return;
    _drawHook = on;
    addDrawHooks(on ? 1 : -1);
}

void Node::addDrawHooks(int count) {
    if (count == 0) return;
    for (Node* node = this; node; node = node->_parent) node->_drawHooks += count;
}

void Node::visit() {
    if (!_visible || _drawHooks == 0) return;
    // The index is shared by both loops and relies on the sorted list: children with z -1, 0 and 2
    // are visited as -1, this node's draw, 0, 2.
    std::size_t i = 0;
    for (; i < _children.size() && _children.at(i)->_localZOrder < 0; ++i)
        if (_children.at(i)->_drawHooks) _children.at(i)->visit();
    if (_drawHook) draw();
    for (; i < _children.size(); ++i)
        if (_children.at(i)->_drawHooks) _children.at(i)->visit();
}

void Node::update(float) {}

// --- scheduling

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !_running || _paused);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !_running || _paused);
}

// A repeat count of 0 asks for a single call after the delay.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running || _paused, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unschedule(selector, this); }
void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }
bool Node::isScheduled(SEL_SCHEDULE selector) const { return getScheduler()->isScheduled(selector, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

// --- actions

Action* Node::runAction(Action* action) {
    ENGINE_ASSERT(action != nullptr);
    if (!action) return nullptr;
    // An action run before the node enters is added paused; the resume in onEnter sets it going.
    getActionManager()->addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
// Passes no target, unlike the calls by tag, which are limited to this node.
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// Looked up through the director on each call; the node stores no manager pointers.
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace engine
