#pragma once
// The leader-choice dialog of the team builders ("Dialog_TeamLeader_%s",
// "Dialog_TeamLeaderFriend_%s"): cells 0 to 4 (LeaderSelectItemAnimal) show
// the members in display order, node 10 marks the leader, node 4 is hidden.
// Pressing a member makes it the builder's leader and closes the dialog;
// the assisting friend's place stays empty.
//
// Ownership: the hub scene owns the dialog; the builder is the page below
// it (tag 11), which outlives the dialog.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"

class TeamBuilderLayer;

class TeamLeaderSelectLayer : public AlertDialog, public LeaderSelectSetup {
public:
    enum ChildTag { kHiddenTag = 4, kMarkerTag = 10 };

    static TeamLeaderSelectLayer* create();

    using AlertDialog::setupWithScene;
    void setupWithScene(HubScene* scene, TeamBuilderLayer* builder, const engine::VariantList& members, int leader,
                        bool withAssistingFriend) override;
    void itemPressed(IconTouchItem* item) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    TeamBuilderLayer* _builder = nullptr;
};
