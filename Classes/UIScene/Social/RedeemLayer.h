#pragma once
// The gift-code entry: a one-line field of at most 12 characters over the
// place of child 0, its keyboard open at once; the keyboard's return sends
// the code (3014) unless it is empty or a reply is awaited. The reply's
// result opens its dialog: 0 redeemed, 1 already used, any other value the
// invalid-code dialog (logged when it is not 2). The layout's back button
// closes only while idle; the hub's back key (cancelPress) always does.
//
// Ownership: built from "Dialog_RedeemLayer_%s.uilx" by the hub scene, which
// owns it (tag 101); the edit box is its child and it is the box's
// delegate. Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "engine/controls/EditBoxDelegate.h"

namespace engine {
class EditBox;
}

class RedeemLayer : public AlertDialogNet, public engine::EditBoxDelegate {
public:
    static constexpr int kPlaceholder = 0;
    static constexpr int kMaxLength = 12;
    static constexpr const char* kBoxFrame = "redeem_box.png";
    static constexpr const char* kFont = "MailMainFont";

    static RedeemLayer* create();

    void setupWithScene(HubScene* scene) override;
    void backButtonPressed(engine::Ref* sender) override;
    void messageReceieved() override;

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getEditBox() const { return _editBox; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    engine::Node* _placeholder = nullptr;  // a child of the dialog
    engine::EditBox* _editBox = nullptr;   // a child of the dialog
};
