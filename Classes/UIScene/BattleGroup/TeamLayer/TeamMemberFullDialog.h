#pragma once
// The team-not-full dialog ("Dialog_MemberFullAlert_%s"): OK starts the
// battle with the members present, cancel returns to the animal grid.
//
// Ownership: the hub scene owns the dialog; the builder is the page below
// it, which outlives the dialog.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class TeamBuilderLayer;

class TeamMemberFullDialog : public AlertDialog, public MemberAlertSetup {
public:
    static TeamMemberFullDialog* create();

    using AlertDialog::setupWithScene;
    void setupWithScene(HubScene* scene, TeamBuilderLayer* builder) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    TeamBuilderLayer* _builder = nullptr;
};
