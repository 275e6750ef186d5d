#pragma once
// The retire dialog of adventure battles. Confirm reloads the mail, friend
// and Facebook friend lists into the player state (three requests sent
// together) and retires the battle in the frame that takes the third reply;
// cancel resumes the battle. After the first confirm both buttons are
// ignored. A reply with "errno" goes to the fatal-error path and is not
// counted; a reply without its list still counts. The layout's timeline
// calls "setupNumber": gold collected (label 10), chests (11), areas cleared
// (12) and the level's areas (13).
//
// Ownership: built by the layout reader with the battle scene as owner, a
// child of the battle scene; the scene is not owned. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class GameScene;

class RetireLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    enum LabelTag { kGoldTag = 10, kChestTag = 11, kAreaTag = 12, kAreaCountTag = 13 };
    // Replies that retire: the three lists (a retire report counts as one).
    static constexpr int kRepliesNeeded = 3;

    static RetireLayer* create();
    bool init() override;

    // --- virtual operations, in slot order
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
    virtual GameScene* getGameScene() const { return _gameScene; }
    virtual void setGameScene(GameScene* scene) { _gameScene = scene; }
    virtual void setupNumber(engine::Node* node);

    virtual void checkConfirm(engine::Ref* sender);
    virtual void checkCancel(engine::Ref* sender);
    void updateRetireWaiting(float dt);

    bool isWaiting() const { return _waiting; }
    int getReplyCount() const { return _replyCount; }

protected:
    int _replyCount = 0;
    bool _waiting = false;
    GameScene* _gameScene = nullptr;
};
