#pragma once
// Confirms a language change: the new language is saved, the texts switch
// to it and the client restarts at the start-up scene's loading step.
// Cancel (and the hub's back key) closes it and changes nothing.
//
// Ownership: built from "Dialog_LanguageChangeConfirm_%s.uilx" by the hub
// scene, which owns it (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class LanguageChangeConfirmDialog : public AlertDialog, public ScreenSetupInt {
public:
    static LanguageChangeConfirmDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int language) override;
    int getLanguage() const { return _language; }

    void changePress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    int _language = 0;
};
