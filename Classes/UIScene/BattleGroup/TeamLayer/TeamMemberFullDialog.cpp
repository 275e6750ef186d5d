/*
 * Passes the player's answer about an incomplete team to the builder, then lets AlertDialog handle
 * the same press. Both buttons follow this order, so the builder acts before the base class does
 * its own part.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamMemberFullDialog.h"

#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

TeamMemberFullDialog* TeamMemberFullDialog::create() { return engine::createAndInit<TeamMemberFullDialog>(); }

void TeamMemberFullDialog::setupWithScene(HubScene* scene, TeamBuilderLayer* builder) {
    AlertDialog::setupWithScene(scene);
    _builder = builder;
}

void TeamMemberFullDialog::okPress(engine::Ref* sender) {
    if (_builder) _builder->battleEnter();
    AlertDialog::okPress(sender);
}

void TeamMemberFullDialog::cancelPress(engine::Ref* sender) {
    if (_builder) _builder->returnLeaderLayer();
    AlertDialog::cancelPress(sender);
}

engine::MenuHandler TeamMemberFullDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // The layout's name has no trailing colon; other names go to AlertDialog.
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
