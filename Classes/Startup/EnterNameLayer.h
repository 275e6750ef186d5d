#pragma once
// The name entry of a new player: an edit box over the placeholder node
// (tag 4), the filtered name in the label (tag 0) and three hints (tags 1, 2,
// 3: rejected character, space, too long). An accepted name goes to the
// start-up scene and the edit box is disabled, so a second name cannot be
// sent from the same screen.
//
// Ownership: the start-up scene owns it (tag 2); the edit box is a child;
// the scene is not owned. Main thread only.

#include <string>

#include "engine/controls/EditBoxDelegate.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class EditBox;
}
class InitScene;

class EnterNameLayer : public engine::LayerColor,
                       public engine::LayoutSelectorResolver,
                       public engine::EditBoxDelegate {
public:
    enum Tag { kNameLabelTag = 0, kHintCharacterTag = 1, kHintSpaceTag = 2, kHintLengthTag = 3, kAnchorTag = 4 };
    static constexpr const char* kPlaceholder = "Enter Name";

    static EnterNameLayer* create();
    bool init() override;

    void setupWithScene(InitScene* scene);
    void enterName();

    void editBoxEditingDidBegin(engine::EditBox*) override {}
    void editBoxEditingDidEnd(engine::EditBox*) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    engine::EditBox* getEditBox() const { return _editBox; }
    const std::string& getNickName() const { return _nickName; }
    bool hasName() const { return _hasName; }

private:
    InitScene* _initScene = nullptr;
    engine::Node* _nameLabel = nullptr;
    bool _hasName = false;
    engine::EditBox* _editBox = nullptr;
    std::string _nickName;
};
