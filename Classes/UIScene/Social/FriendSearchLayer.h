#pragma once
// The player search: an id typed into an invisible numeric box (label 0
// shows it), looked up with 3005 and invited with 3002 unless the friend
// list is full, in which case a limit dialog opens instead.
//
// Children by tag: 0 the typed id, 2 the found player's leader icon, 3 the
// level, 4 the name, 5 the player's own id, 2001 the hint (its child 0).
// Timelines "arrange_enter", "arrange_not_found", "arrange_search_found",
// "arrange_search_found_already", "arrange_search_found_full".
//
// Ownership: the hub owns the page (tag 11); the edit box is a child and
// this page is its delegate. Main thread only.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/controls/EditBoxDelegate.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class EditBox;
}

class FriendSearchLayer : public UILayerNet,
                          public engine::LayoutSelectorResolver,
                          public engine::EditBoxDelegate,
                          public ScreenSetupInt {
public:
    enum ChildTag { kEnteredTag = 0, kIconTag = 2, kLevelTag = 3, kNameTag = 4, kOwnIdTag = 5, kHintTag = 2001 };
    static constexpr int kPlayerNotFound = 303;
    static constexpr int kMaxIdLength = 8;

    static FriendSearchLayer* create();

    void setupWithScene(HubScene* scene) override { UILayerNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int returnType) override;
    void messageReceieved() override;
    void setupFriendWithDesc(const engine::VariantMap& reply);

    void backButtonPressed(engine::Ref* sender) override;
    void enterPress(engine::Ref* sender);
    void keyboardPress(engine::Ref* sender);
    void searchPress(engine::Ref* sender);
    void addPress(engine::Ref* sender);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox*) override {}

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string&) override { return {}; }

    engine::EditBox* getEditBox() const { return _editBox; }
    const std::string& getEnteredID() const { return _enteredID; }
    int getReturnType() const { return _returnType; }

private:
    engine::EditBox* _editBox = nullptr;
    std::string _enteredID;
    int _returnType = 0;
};
