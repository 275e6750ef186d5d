#pragma once
// The options' notification tab: four reminder switches (meal-time energy,
// market refresh, energy full, skill points full), each saved at once; the
// reminder scheduler reads the flags when it plans the reminders. A switch
// shows state 1 ("Button_Off.png") when its reminder is off.
//
// Children: 8 the server time, 12-15 the switches' places, menu 10.
//
// Ownership as OptionLayer ("Layer_OptionNotificationLayer_%s.uilx").

#include "UIScene/Social/OptionLayer.h"

class OptionNotificationLayer : public OptionLayer {
public:
    enum PlaceTag { kDinnerPlace = 12, kBlackMarketPlace = 13, kEnergyFullPlace = 14, kSkillPointFullPlace = 15 };

    static OptionNotificationLayer* create();

    void setupWithScene(HubScene* scene) override;

    void dinnerToggle(engine::Ref* sender);
    void blackMarketToggle(engine::Ref* sender);
    void energyFullToggle(engine::Ref* sender);
    void skillPointFullToggle(engine::Ref* sender);
};
