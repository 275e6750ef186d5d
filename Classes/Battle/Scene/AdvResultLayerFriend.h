#pragma once
// The prompt that offers to befriend the assisting friend of the battle,
// shown by the result scene in place of the adventure page. OK sends
// MSG_ADD_FRIEND {"userid"} unless the friend is already one, the friend's
// list is full or a tutorial runs (then it just leaves); a full list of the
// player's own asks the scene's friend-full answer and stays. Cancel leaves.
// Leaving is ResultScene::friendEnd. The reply is taken every frame; an
// "errno" goes to the fatal-error path.
//
// Children: 0 star pad, 2 friend pad, 3 the friend's-list-full note, 4 the
// invitation note. Timelines "play_prepare" (fires "prepareEnd"), "play_ok",
// "play_ok_cancel".
//
// Ownership: built from "Layer_AdvResultLayerFriend_%s.uilx" with the scene
// as owner, a child of the scene (tag 1); the scene is not owned; the
// friend's entry is a copy. Main thread only.

#include <string>

#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class ResultScene;

class AdvResultLayerFriend : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kStarTag = 0, kFriendPadTag = 2, kListFullNoteTag = 3, kInviteNoteTag = 4 };

    static AdvResultLayerFriend* create();

    void setupWithScene(ResultScene* scene, const engine::VariantMap& friendEntry, int star);
    void setupByFriendDesc(const engine::VariantMap& friendEntry, int star);
    void setupFriend();
    void pauseLayer();
    void updateMessage(float dt);

    void okPress(engine::Ref* sender);
    void cancelPress(engine::Ref* sender);
    void prepareEnd();

    bool isAlreadyFriend() const { return _alreadyFriend; }
    bool isListFull() const { return _listFull; }
    bool isRequestSent() const { return _requestSent; }
    bool isPaused() const { return _paused; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    // A tutorial, a friend already or a full list: OK only leaves.
    bool okOnly() const;

    ResultScene* _scene = nullptr;
    bool _paused = false;
    engine::VariantMap _friendEntry;
    bool _alreadyFriend = false;
    bool _listFull = false;
    bool _requestSent = false;
};
