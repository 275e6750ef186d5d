#pragma once
// The notice board: the server's notices as rows on one side, the selected
// one's two text layers on the other with a draggable scroll thumb tied both
// ways to the text. A notice first shown while unread is reported (1008) and
// marked read when the reply comes. Closing leads to the login-bonus
// calendar once, on the first login of the day, else to the home page.
//
// Children by tag: 1 thumb, 2 track, 3 text view (NoticeScrollView), 4 the
// list view (a ContentScrollView). Custom property "scrollBarIndent" (int)
// narrows the thumb's range at both ends of the track.
//
// Ownership: built from "Dialog_Notice_%s.uilx" by the hub, which owns it
// as the dialog (tag 101); rows belong to the list view, labels to the text
// view. The notice list is a copy taken at set-up. Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class ContentScrollView;
class NoticeScrollView;

class NoticeLayer : public AlertDialogNet, public engine::LayoutMemberVariableAssigner {
public:
    enum ChildTag { kThumb = 1, kTrack = 2, kTextView = 3, kListView = 4 };
    static constexpr const char* kRowFile = "Elm_NoticeItem.uilx";
    static constexpr const char* kFont = "MidFNT.fnt";

    static NoticeLayer* create();

    void setupWithScene(HubScene* scene) override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void itemPressed(IconTouchItem* item) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;

    void switchNoticeItem(int index);
    void setScrollPercent(float percent);
    int getCurrentIndex() const { return _currentIndex; }
    float getTop() const { return _top; }
    float getBottom() const { return _bottom; }
    NoticeScrollView* getTextView() const { return _textView; }

    // Every "[p]" becomes a line break.
    static std::string withLineBreaks(std::string text);

    int getScrollBarIndent() const { return _scrollBarIndent; }
    void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

private:
    // The touch's y in the board's space clamped to the thumb's range.
    void dragTo(engine::Touch* touch);

    engine::Node* _track = nullptr;
    engine::Node* _thumb = nullptr;
    NoticeScrollView* _textView = nullptr;
    ContentScrollView* _listView = nullptr;
    int _scrollBarIndent = 0;
    float _top = 0.0f;
    float _bottom = 0.0f;
    int _currentIndex = -1;
    engine::VariantList _notices;
};
