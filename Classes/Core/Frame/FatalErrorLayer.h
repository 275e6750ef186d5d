#pragma once
// The fatal-error dialog ("System_Fatal_%s.uilx"): black at opacity 200 over
// the current scene; one named timeline per kind of error; the label with
// tag 2 shows the error number; its only button ("okPress") returns to the
// start-up scene.
//
// Ownership: built by the layout reader and owned by the scene it is added
// to. Its touch listener (fixed priority -1008, accepts every touch without
// swallowing) is retained by the layer and unregistered and released in the destructor.

#include "Network/NetSceneEvents.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class FatalErrorLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static constexpr int kNumberLabelTag = 2;
    static constexpr int kTouchPriority = -1008;

    static FatalErrorLayer* create();
    ~FatalErrorLayer() override;
    bool init() override;

    // Logs, resets the network facade unless the connection is lost, and
    // runs the timeline of the kind.
    void setupWithFatal(FatalDialogState state, int number);
    void okPress(engine::Ref* sender);

    // The timeline that setupWithFatal runs, "" for a state above 3.
    static const char* timelineFor(FatalDialogState state, int number);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }

private:
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
