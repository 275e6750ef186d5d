#pragma once
// The base of the purchases that the VIP level limits per day: it asks the
// server how often the purchase was used today and what the next one costs
// (MSG_VIP_EXCHANGE_INFO with the subclass's VIP prop id), reads the limit
// of the player's VIP level from "VipList.plist" (the subclass's column; a
// missing column allows none), shows the uses against the limit (child 0,
// optional) and the price (child 1), and runs "arrange_diamond_lack" while
// the diamonds do not cover the price ("arrange_normal" otherwise).
//
// Reply rule for subclasses: call the base's messageReceieved first; an
// "errno" went to the fatal path when the state is not idle afterwards.
//
// Ownership: the hub scene owns the dialog (tag 101). Main thread only.

#include <string>

#include "Core/Frame/AlertDialogNet.h"

class VipExchangeDialog : public AlertDialogNet {
public:
    enum Tag { kUsesTag = 0, kPriceTag = 1 };

    virtual std::string getVipPropName() const { return ""; }
    virtual int getVipPropID() const { return -1; }
    virtual int getStageID() const { return -1; }
    virtual void shopPress(engine::Ref* sender);

    void setupWithScene(HubScene* scene) override;
    virtual void closePress(engine::Ref* sender) override;
    void updateIAPBack() override;
    void resumeDialog() override;
    void messageReceieved() override;
    void update(float dt) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getUses() const { return _uses; }
    int getLimit() const { return _limit; }
    int getPrice() const { return _price; }

protected:
    // The limit of the player's VIP level in the prop's column.
    int readLimit() const;
    void showUses();
    void showDiamondState();

    int _uses = 0;
    int _limit = 0;
    int _price = 0;
};
