#pragma once
// The base of the click guides: a full-screen guard that claims and swallows
// every touch that reaches it (its own layout's controls lie above it and take
// theirs first), an optional darkening mask with a hole of the "MaskName"
// frame's shape at the child with tag 0, and the once-only press.
//
// Children: 0 the spot of the mask's hole (optional).
//
// Ownership as TutorialLayer; the guard's listener is released with the page.
// Main thread only.

#include "Tutorial/TutorialLayer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class TutorialTouchLayer : public TutorialLayer {
public:
    static constexpr int kMaskAnchorTag = 0;
    static constexpr unsigned char kMaskOpacity = 125;
    static constexpr float kMaskAlphaThreshold = 0.1f;
    static constexpr int kMaskZOrder = -1;

    static TutorialTouchLayer* create();
    TutorialTouchLayer();
    ~TutorialTouchLayer() override;

    void setupWithTutorialDesc(engine::VariantMap page) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // True the first time only; every guide's press begins with it.
    virtual bool limitPressBase();
    // Closes the page through the manager, which may show the next one. The
    // caller must read nothing of the page afterwards.
    void stopPage();

    bool isPressed() const { return _pressed; }

protected:
    bool _pressed = false;

private:
    void addMask(const std::string& frameName);

    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
