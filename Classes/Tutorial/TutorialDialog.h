#pragma once
// A tutorial text dialog: pages of localized lines that taps turn, the last
// tap closing the page through the manager; dialog events when it starts and
// ends; and a skip button that, once confirmed, asks the server (2010) to end
// the whole tutorial. It swallows every touch while it is up.
//
// Children: 0-3 the lines of a text page, 10 and up the big-text lines
// (LocalizedBitmapFontLabel); 4 and 5 shown while reading, 6 and 7 while the
// skip is confirmed. Timelines "arrange_<n>" lay out a page of n lines.
// Selectors: "skipPress", "okPress", "cancelPress".
//
// Ownership as TutorialLayer; the touch listener is released with the page.
// A poll that removes the page reads nothing of it afterwards. Main thread.

#include <string>

#include "Tutorial/TutorialLayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class TutorialDialog : public TutorialLayer, public engine::LayoutSelectorResolver {
public:
    static constexpr int kBigTextFirstTag = 10;
    static constexpr int kReadingTags[] = {4, 5};
    static constexpr int kConfirmTags[] = {6, 7};
    static constexpr const char* kSkipPollKey = "TutorialDialog.skipCheck";

    static TutorialDialog* create();
    TutorialDialog();
    ~TutorialDialog() override;

    void setupWithTutorialDesc(engine::VariantMap page) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    virtual void showCurrentText();
    virtual void playStartEvent();
    // Once only: the end event (1 and up), then the manager closes the page.
    virtual void stopTutorialPage();
    virtual void skipCheck(float dt);
    virtual void skipPress(engine::Ref* sender);
    virtual void okPress(engine::Ref* sender);
    virtual void cancelPress(engine::Ref* sender);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    unsigned getCurrentPage() const { return _currentPage; }
    int getStartEvent() const { return _startEvent; }
    int getEndEvent() const { return _endEvent; }
    bool isWaiting() const { return _waiting; }
    bool isConfirming() const { return _confirming; }

protected:
    // Claims the once-only close; false when the page is closing already.
    bool beginStop();
    void setChildrenVisible(const int* tags, std::size_t count, bool visible);

    engine::VariantList _textPages;
    engine::VariantList _bigTextPages;
    unsigned _currentPage = 0;
    int _startEvent = -1;
    int _endEvent = -1;
    bool _waiting = false;
    bool _confirming = false;
    bool _stopped = false;

private:
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
