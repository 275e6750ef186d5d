#pragma once
// The scroll bar and thumb of the league and record pages: the thumb
// travels between the bar's top and bottom, drawn in from each end by the
// indent, and follows or drives a list's content percent.
//
// Ownership: the nodes belong to the page; this keeps plain pointers. Main
// thread only.

namespace engine {
class Node;
class Touch;
}  // namespace engine
class ContentScrollView;

class PvpScrollBar {
public:
    void setup(engine::Node* page, engine::Node* bar, engine::Node* thumb, int indent);
    // The thumb at p (clamped to the bar) and the list, when given, at p.
    void setPercent(float percent, ContentScrollView* list);
    // True when the touch lies inside the bar (in the bar's space).
    bool contains(engine::Touch* touch) const;
    // The percent of the touch's height on the bar, clamped into [0, 1].
    float percentAt(engine::Touch* touch) const;

    engine::Node* getBar() const { return _bar; }
    engine::Node* getThumb() const { return _thumb; }
    float getTop() const { return _top; }
    float getBottom() const { return _bottom; }

private:
    engine::Node* _page = nullptr;
    engine::Node* _bar = nullptr;
    engine::Node* _thumb = nullptr;
    float _top = 0.0f;
    float _bottom = 0.0f;
};
