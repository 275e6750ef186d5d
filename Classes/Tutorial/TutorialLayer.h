#pragma once
// The base of every tutorial page: it reads what happens when it closes
// (continue to the next page, complete the step) from its page record and
// reports the record's checkpoint to the server (5024 {"point"}), without
// waiting for an answer.
//
// Ownership: read from its layout by TutorialManager, which adds it to the
// current scene under tag 145 and removes it. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

class TutorialLayer : public engine::Layer {
public:
    static TutorialLayer* create();

    virtual void setupWithTutorialDesc(engine::VariantMap page);

    bool getNeedContinue() const { return _needContinue; }
    bool getNeedAddStep() const { return _needAddStep; }

protected:
    bool _needContinue = false;
    bool _needAddStep = false;
};
