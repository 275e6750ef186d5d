#pragma once
// The language picker: menu 1001 holds one button per language, tagged with
// its language id; the current language's button is disabled. Choosing
// another opens the confirmation; the current one does nothing. OK and the
// hub's back key close it as any dialog.
//
// Ownership: built from "Dialog_LanguageSelect_%s.uilx" by the hub scene,
// which owns it (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"

class LanguageSelectDialog : public AlertDialog {
public:
    static constexpr int kMenu = 1001;

    static LanguageSelectDialog* create();

    void setupWithScene(HubScene* scene) override;
    void LanguageSelected(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
