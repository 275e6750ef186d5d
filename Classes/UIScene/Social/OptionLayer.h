#pragma once
// The base of the options pages (system, notification, account): the tabs,
// the publisher's support screen, the back button and the server time in
// label 8, asked for (1006) at set-up and every 60 s while the page is idle.
// Every button is ignored while a reply is awaited; a switch pressed then
// is put back to the image of the setting it did not change.
//
// Ownership: built by the hub scene from the page's layout and owned by it
// as the second-level page (tag 11); the scene pointer is not owned. The
// 60-s schedule lives as long as the page. Main thread only.

#include <functional>
#include <string>

#include "Core/Frame/UILayerNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ToggleMenuItem;
}

class OptionLayer : public UILayerNet, public engine::LayoutSelectorResolver, public OptionGuideTarget {
public:
    enum ChildTag { kServerTimeLabel = 8, kMenu = 10 };
    static constexpr float kTimeInterval = 60.0f;
    static constexpr const char* kSwitchOnFrame = "Button_On.png";
    static constexpr const char* kSwitchOffFrame = "Button_Off.png";

    void setupWithScene(HubScene* scene) override;
    void systemTimeUpdate(float dt);
    void messageReceieved() override;
    void backButtonPressed(engine::Ref* sender) override;

    void systemPress(engine::Ref* sender);
    void notificationPress(engine::Ref* sender);
    void accountPress(engine::Ref* sender) override;
    void sendSupportPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

protected:
    // False, and the OK sound not played, while a reply is awaited.
    bool acceptPress() const { return getNetState() == NET_LAYER_IDLE; }
    // The 1006 reply (or an errno) taken: the time shown; false when the
    // reply was an errno and has gone to the fatal path.
    bool takeServerTime();
    // A two-state switch (state 0 "Button_On.png", 1 "Button_Off.png") at the
    // position of the page's child, in state 1 when off is true, added to
    // menu 10. Its callback gets the switch; while the page is busy the
    // switch is set back to currentOff() and the callback is not run.
    engine::ToggleMenuItem* addSwitch(int placeholderTag, int switchTag, bool off, std::function<bool()> currentOff,
                                      std::function<void(engine::ToggleMenuItem*)> changed);
};
