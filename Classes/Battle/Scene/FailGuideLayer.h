#pragma once
// The hint shown after a lost battle that is not a challenge. Stand-in: the
// set-up the battle scene calls; the hints come with the guide.
//
// Ownership: built by the layout reader, a child of the battle scene. Main
// thread only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class FailGuideLayer : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    static FailGuideLayer* create();

    virtual void setupGuide();
    bool isSetUp() const { return _setUp; }

private:
    bool _setUp = false;
};
