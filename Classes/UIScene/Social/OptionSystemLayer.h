#pragma once
// The options' system tab: music and effect switches (saved at once and
// applied to the sound controller), the language button showing the current
// language's frames, redeem codes, the publisher's user centre, rating, and
// the game's two social pages (through the Facebook controller's openURL,
// which opens only the configured hosts). Label 4 shows the player id.
//
// Children: 2 and 3 the switches' places, 4 the player id, 8 the server
// time, menu 10 (its child 2 the language button).
//
// Ownership as OptionLayer ("Layer_SystemLayer_%s.uilx").

#include "UIScene/Social/OptionLayer.h"

class OptionSystemLayer : public OptionLayer {
public:
    enum SystemTag { kMusicPlace = 2, kEffectPlace = 3, kPlayerIdLabel = 4, kLanguageButton = 2 };
    enum SwitchTag { kMusicSwitch = 0, kEffectSwitch = 1 };

    static OptionSystemLayer* create();

    void setupWithScene(HubScene* scene) override;

    void musicToggle(engine::Ref* sender);
    void effectToggle(engine::Ref* sender);
    void languagePress(engine::Ref* sender);
    void redeemPress(engine::Ref* sender);
    void userCenterPress(engine::Ref* sender);
    void rateusPress(engine::Ref* sender);
    void facebookPress(engine::Ref* sender);
    void twitterPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void setupLanguageButton();
};
