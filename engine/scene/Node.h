#pragma once
// The scene-graph node. A parent retains its children; a child does not
// retain its parent. The user object is retained. Children are kept in
// z-order, equal z in order of arrival (a reordered child arrives anew).
//
// Life cycle: a node is "running" between onEnter and onExit, which the
// tree calls recursively when a subtree joins or leaves the running scene.
// onExit pauses the node's callbacks, actions and scene-graph listeners;
// onEnter resumes them. Anything scheduled or run on a node that is not
// running waits until it enters. pause()/resume() do the same for this node
// only; its children go on. cleanup() stops the node's actions and
// callbacks, recursively. A node that removes itself (with or without
// clean-up) inside its own callback, action or listener stays valid until
// that callback returns.
//
// Geometry: position is the anchor point's place in the parent; rotation in
// degrees, clockwise; negative scale mirrors. Layers and scenes ignore the
// anchor for their position.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Direct children only; the first in child order.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const RefVector<Node>& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    // An absent tag does nothing.
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; meaningful when both are equal.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // --- colour and opacity
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return _color; }
    virtual void setOpacity(uint8_t opacity);
    virtual uint8_t getOpacity() const { return _realOpacity; }
    // The opacity after the cascade from parents that enable it.
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    // --- user data
    void setUserObject(Ref* object);  // retained
    Ref* getUserObject() const { return _userObject; }
    void setUserData(void* data) { _userData = data; }  // not owned
    void* getUserData() const { return _userData; }

    // --- life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return _running; }
    // This node only: its callbacks, actions and listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }

    // Visit order: children with z < 0, then draw(), then the rest. Only
    // nodes with a draw hook draw, and the walk enters only the visible
    // subtrees that hold one: a headless tree of sprites costs nothing.
    virtual void visit();
    virtual void draw() {}
    // Nodes with a draw hook in this subtree, this one included.
    int getDrawHookCount() const { return _drawHooks; }
    virtual void update(float dt);

    // --- scheduling (the node's callbacks wait while it is not running)
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const SchedulerFunc& callback, const std::string& key) { schedule(callback, 0.0f, key); }
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;

    // --- actions (the manager retains a running action)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    // A class that overrides draw() (or visit()) turns its hook on, or its
    // draw is never reached.
    void setDrawHook(bool on);
    // Sets the parent link only; the tree calls it.
    void setParent(Node* parent) { _parent = parent; }
    void insertChild(Node* child, int localZOrder);
    // Adds count to this node's and every ancestor's hook count.
    void addDrawHooks(int count);

    Node* _parent = nullptr;
    RefVector<Node> _children;
    bool _drawHook = false;
    int _drawHooks = 0;
    int _localZOrder = 0;
    unsigned long _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _visible = true;
    bool _ignoreAnchorPointForPosition = false;

    Color3B _color = Color3B::white();
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    bool _cascadeOpacityEnabled = false;

    Ref* _userObject = nullptr;
    void* _userData = nullptr;

    bool _running = false;
    bool _paused = false;
};

}  // namespace engine
