#pragma once
// The retire dialog of duels: confirm retires at once, without reloads (it
// plays the cancel sound); its number (label 0) is the cups the retreat
// costs.
//
// Ownership as RetireLayer.

#include "Battle/Scene/RetireLayer.h"

class RetireLayerDuel : public RetireLayer {
public:
    static constexpr int kCupTag = 0;

    static RetireLayerDuel* create();

    void setupNumber(engine::Node* node) override;
    void checkConfirm(engine::Ref* sender) override;
};
