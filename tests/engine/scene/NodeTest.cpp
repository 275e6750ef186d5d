/*
 * Checks how the node tree orders its children, passes on enter, exit, visibility and opacity,
 * converts between coordinate spaces and counts the nodes that draw. Most tests build a small tree
 * and read results straight from the nodes, without running a frame. The drawing test calls visit
 * on the root itself and compares the tags that drawing nodes wrote into a vector.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST(NodeTree, ChildrenAreInZThenArrivalOrderAndReorderingArrivesAnew) {
    HeadlessDirector app;
    Node* parent = Node::create();
    parent->addChild(Node::create(), 1, 10);
    parent->addChild(Node::create(), -1, 11);
    parent->addChild(Node::create(), 1, 12);
    parent->addChild(Node::create(), 0, 13);
    // Lowest z comes first: 11 at -1, then 13 at 0, then 10 and 12, which share z 1 and stay in
    // the order they were added.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 10, 12}));
    // The z does not change, yet the node counts as newly arrived and moves behind 12, its equal.
    parent->reorderChild(parent->getChildByTag(10), 1);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{11, 13, 12, 10}));
    // Changing the z on the child itself must also re-sort the parent's list, which sends 11 from
    // first to last.
    parent->getChildByTag(11)->setLocalZOrder(5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{13, 12, 10, 11}));
}

TEST(NodeTree, LookupIsNotDeepAndRemovingAnAbsentTagDoesNothing) {
    HeadlessDirector app;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 1);
    child->addChild(Node::create(), 0, 2);
    EXPECT_EQ(parent->getChildByTag(1), child);
    EXPECT_EQ(parent->getChildByTag(2), nullptr);
    parent->removeChildByTag(99);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(child->getReferenceCount(), 1u);  // the pool's
}

TEST(NodeTree, RemovalWithoutCleanUpKeepsActionsAndCallbacksForTheNextEnter) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    Node* node = Node::create();
    RefPtr<Node> keep(node);
    scene->addChild(node);
    node->schedule([](float) {}, "kept");
    // The false keeps the schedule on the node while it is outside the tree, so it is still there
    // when the node is added again. The second removal passes true and drops it.
    scene->removeChild(node, false);
    EXPECT_TRUE(node->isScheduled("kept"));
    scene->addChild(node);
    scene->removeChild(node, true);
    EXPECT_FALSE(node->isScheduled("kept"));
}

TEST(NodeTree, EnterAndExitReachTheWholeSubtree) {
    HeadlessDirector app;
    Scene* scene = app.runScene(Scene::create());
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
}

// A node that draws: it records its tag when its draw runs.
class DrawingNode : public Node {
public:
    // The vector is borrowed, so it has to outlive the node. It is set before the node can be
    // visited, because draw uses the pointer without a check.
    static DrawingNode* create(std::vector<int>* drawn, int tag) {
        auto* node = createAndInit<DrawingNode>();
        node->_drawn = drawn;
        node->setTag(tag);
        node->setDrawHook(true);
        return node;
    }
    void draw() override { _drawn->push_back(getTag()); }
    // Makes the hook switchable from a test, so that a node can stop drawing while it stays in the
    // tree.
    void hook(bool on) { setDrawHook(on); }

private:
    std::vector<int>* _drawn = nullptr;
};

TEST(NodeVisit, OnlyHookedNodesDrawInVisitOrderWhereverTheyMove) {
    std::vector<int> drawn;
    auto frame = [&](Node* root) {
        drawn.clear();
        root->visit();
        return drawn;
    };
    RefPtr<Node> root(Node::create());
    Node* middle = Node::create();
    Node* plain = Node::create();
    root->addChild(middle, 1);
    root->addChild(plain, 2);
    middle->addChild(DrawingNode::create(&drawn, 2), 1);
    middle->addChild(DrawingNode::create(&drawn, 1), -1);
    // Children below z 0 draw before their parent, the rest after.
    DrawingNode* parentHook = DrawingNode::create(&drawn, 3);
    plain->addChild(parentHook);
    parentHook->addChild(DrawingNode::create(&drawn, 4), -1);
    // Middle (z 1) is visited before plain (z 2). Inside middle the child at -1 gives 1 before the
    // child at 1 gives 2; inside plain, node 4 lies below z 0 and so draws before its parent 3.
    EXPECT_EQ(frame(root.get()), (std::vector<int>{1, 2, 4, 3}));
    // The count covers the whole subtree, so the root reports 4 although it and its two direct
    // children have no hook.
    EXPECT_EQ(root->getDrawHookCount(), 4);

    // Hiding a node skips everything below it, so 1 and 2 vanish while plain's branch still draws.
    middle->setVisible(false);
    EXPECT_EQ(frame(root.get()), (std::vector<int>{4, 3}));
    middle->setVisible(true);

    // A subtree taken out takes its hooks along; put back elsewhere it draws there.
    RefPtr<Node> keep(parentHook);
    parentHook->removeFromParent();
    // Nodes 3 and 4 leave together, so every ancestor on the old path loses two: the root goes
    // from 4 to 2 and plain from 2 to 0.
    EXPECT_EQ(root->getDrawHookCount(), 2);
    EXPECT_EQ(plain->getDrawHookCount(), 0);
    EXPECT_EQ(frame(root.get()), (std::vector<int>{1, 2}));
    // At z 0 the subtree falls between the child at -1 and the child at 1, giving 1, then 4 and 3,
    // then 2.
    middle->addChild(parentHook, 0);
    EXPECT_EQ(frame(root.get()), (std::vector<int>{1, 4, 3, 2}));

    // Only node 3 stops drawing. The visit must still go through it to reach its child 4, and the
    // count drops by one, not two.
    parentHook->hook(false);
    EXPECT_EQ(frame(root.get()), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(root->getDrawHookCount(), 3);
    middle->removeAllChildren();
    EXPECT_EQ(root->getDrawHookCount(), 0);
    EXPECT_TRUE(frame(root.get()).empty());
}

TEST(NodeGeometry, ConvertsBetweenNodeAndWorldSpaceThroughEveryParent) {
    HeadlessDirector app;
    Node* outer = Node::create();
    outer->setPosition(100, 50);
    outer->setScale(2.0f);
    Node* inner = Node::create();
    inner->setContentSize(Size(20, 10));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(10, 0);
    inner->setRotation(90);  // clockwise
    outer->addChild(inner);
    // Inner's (20,5) is 10 right of its anchor, which turns to 10 down; then
    // outer doubles it and moves it.
    Vec2 world = inner->convertToWorldSpace(Vec2(20, 5));
    // Step by step: the offset (10,0) from the anchor turns to (0,-10), inner's position makes it
    // (10,-10), the scale (20,-20), and outer's position (120,30).
    EXPECT_TRUE(world.fuzzyEquals(Vec2(120, 30), 1e-4f)) << world.x << "," << world.y;
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_TRUE(back.fuzzyEquals(Vec2(20, 5), 1e-4f));
    // This variant measures from the anchor, so the zero point is inner's position (10,0), which
    // becomes (20,0) and then (120,50).
    EXPECT_TRUE(inner->convertToWorldSpaceAR(Vec2()).fuzzyEquals(Vec2(120, 50), 1e-4f));
}

TEST(NodeGeometry, BoundingBoxFollowsAnchorScaleAndMirroring) {
    HeadlessDirector app;
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.0f));
    node->setPosition(100, 10);
    node->setScaleX(-1.5f);
    // With the anchor in the middle, x runs from -20 to 20; times -1.5 that is 30 to -30, so the
    // box has to swap its ends to keep a positive width: left 100 - 30 = 70, width 60.
    EXPECT_EQ(node->getBoundingBox(), Rect(70, 10, 60, 20));
}

TEST(NodeGeometry, ConcatAppliesTheFirstTransformFirst) {
    AffineTransform scale;
    scale.a = 2;
    scale.d = 2;
    AffineTransform move;
    move.tx = 10;
    // Scaling first gives (2,2) and then (12,2). The other way round the point moves to (11,1) and
    // its offset is doubled too, giving (22,2).
    EXPECT_EQ(scale.concat(move).apply(Vec2(1, 1)), Vec2(12, 2));
    EXPECT_EQ(move.concat(scale).apply(Vec2(1, 1)), Vec2(22, 2));
}

TEST(NodeColour, OpacityCascadesOnlyWhereEnabled) {
    HeadlessDirector app;
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    // The displayed value multiplies the two: 128 * 128 / 255 is about 64. The child's own opacity
    // stays 128, so it can be shown correctly under another parent.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST(NodeUserObject, IsRetainedAndReleasedOnReplacement) {
    HeadlessDirector app;
    Node* node = Node::create();
    Node* data = Node::create();
    node->setUserObject(data);
    // One reference belongs to the release pool and one to the node.
    EXPECT_EQ(data->getReferenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(data->getReferenceCount(), 1u);
}

TEST(LayerColour, FillsTheWindowWithItsColourByDefault) {
    HeadlessDirector app;
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 200));
    EXPECT_EQ(layer->getContentSize(), Size(480, 320));
    // The alpha of the colour becomes the layer's opacity, and getColor4B reads it back from there
    // or from an equal value.
    EXPECT_EQ(layer->getOpacity(), 200);
    EXPECT_EQ(layer->getColor4B(), Color4B(0, 0, 0, 200));
    EXPECT_EQ(LayerColor::create(Color4B(1, 2, 3, 4), 10, 20)->getContentSize(), Size(10, 20));
}

}  // namespace
}  // namespace engine
