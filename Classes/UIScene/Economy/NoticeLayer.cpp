/*
 * Builds the rows and the text view, then keeps three things in step: the selected row, the text
 * shown and the thumb. Row presses go through switchNoticeItem, which swaps the labels and may
 * send a read report; the reply handler then marks _currentIndex as read. Thumb and text share one
 * percent, 0 at the top and 1 at the bottom, set by a drag or read back from the text each frame.
 * While a request is out, row presses and closing are refused.
 */
#include "UIScene/Economy/NoticeLayer.h"

#include <algorithm>

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/NoticeItem.h"
#include "UIScene/Economy/NoticeScrollView.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"
#include "engine/scene/Touch.h"

NoticeLayer* NoticeLayer::create() { return engine::createAndInit<NoticeLayer>(); }

std::string NoticeLayer::withLineBreaks(std::string text) {
    static const std::string kMark = "[p]";
    // Searching from the start again still ends, because a line break can't become part of a new
    // mark.
    for (std::size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark))
        text.replace(at, kMark.size(), "\n");
    return text;
}

void NoticeLayer::setupWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    _currentIndex = -1;
    _track = getChildByTag(kTrack);
    _thumb = getChildByTag(kThumb);
    // The range is in the board's space and takes the track's position as its middle: at y 300
    // with height 200 and indent 10, the top is 390 and the bottom 210.
    if (_track) {
        const float half = _track->getContentSize().height / 2;
        _top = _track->getPositionY() + half - static_cast<float>(_scrollBarIndent);
        _bottom = _track->getPositionY() - half + static_cast<float>(_scrollBarIndent);
    }
    _textView = dynamic_cast<NoticeScrollView*>(getChildByTag(kTextView));
    if (_textView) _textView->initContainer();

    _notices = NetManager::getInstance()->getGameNoticeList();
    _listView = dynamic_cast<ContentScrollView*>(getChildByTag(kListView));
    if (_listView) {
        _listView->initContainer(static_cast<int>(_notices.size()));
        for (std::size_t i = 0; i < _notices.size(); ++i) {
            auto* row = dynamic_cast<NoticeItem*>(LayoutManager::readNodeGraph(kRowFile, this));
            if (!row) continue;
            // The tag is the notice's index, not the count of rows built, so a row that fails to
            // load doesn't shift the ones after it.
            row->setTag(static_cast<int>(i));
            row->setupWithNoticeDesc(_notices[i].asMap());
            row->setPressDelegate(this);
            row->setContainerDelegate(_listView);
            _listView->addItem(row);
        }
        engine::Node* container = _listView->getContainer();
        // Counted from the container rather than from the notices, since rows that failed to load
        // were skipped.
        const int rows = container ? static_cast<int>(container->getChildrenCount()) : 0;
        for (int i = 0; i < rows; ++i) _listView->arrangeItemOrder(i, i);
    }
    switchNoticeItem(0);
}

void NoticeLayer::switchNoticeItem(int index) {
    // The old row must be released before the index is overwritten; -1 means nothing has been
    // selected yet.
    if (_currentIndex >= 0 && _listView)
        if (auto* row = dynamic_cast<NoticeItem*>(_listView->getItemByTag(_currentIndex))) row->setIsEnable(true);
    _currentIndex = index;

    NetManager* net = NetManager::getInstance();
    const std::string a = withLineBreaks(net->getNoticeContentAt(index));
    const std::string b = withLineBreaks(net->getSubNoticeContentAt(index));
    // The texts are shown as written, never looked up as keys.
    LocalizedBitmapFontLabel* red =
        LocalizedBitmapFontLabel::createWithBMFontLoc(kFont, a, engine::BitmapFontLabel::Alignment::Left, 0);
    LocalizedBitmapFontLabel* plain =
        LocalizedBitmapFontLabel::createWithBMFontLoc(kFont, b, engine::BitmapFontLabel::Alignment::Left, 0);
    if (red) {
        red->setAnchorPoint(engine::Vec2(0, 1));
        red->setColor(engine::Color3B(255, 0, 0));
    }
    if (plain) plain->setAnchorPoint(engine::Vec2(0, 1));
    if (_textView) {
        // The previous notice's labels go first, or the new ones would be added on top of them.
        _textView->clearContainer();
        _textView->setupContainerWithLabel(red, plain);
        _textView->setContentPercet(0);
        // Read after the set-up, which resizes the container to the new text. With their anchor at
        // the top left, both labels hang down from this height.
        const float top = _textView->getContainer() ? _textView->getContainer()->getContentSize().height : 0.0f;
        if (red) red->setPosition(0, top);
        if (plain) plain->setPosition(0, top);
    }

    if (_listView)
        if (auto* row = dynamic_cast<NoticeItem*>(_listView->getItemByTag(index))) row->setIsEnable(false);
    // _currentIndex is already the new index here, and the reply handler relies on that to mark
    // the right notice.
    if (!net->isNoticeReadAt(index)) sendNetMessage(MSG_READ_NOTICE, engine::VariantMap{{"index", index}});
    scheduleUpdate();
}

void NoticeLayer::update(float dt) {
    AlertDialogNet::update(dt);
    // Lets the thumb follow when the text itself is scrolled; the same percent is written back to
    // the text.
    if (_textView) setScrollPercent(_textView->getContentPercent());
}

void NoticeLayer::setScrollPercent(float percent) {
    // With top 390 and bottom 210, 0.25 puts the thumb at 345. The bounds are sorted because a
    // large indent can push top below bottom, and std::clamp needs them in order. Just the thumb
    // is clamped; the text gets the percent as given.
    const float y = std::clamp(_top - percent * (_top - _bottom), std::min(_bottom, _top), std::max(_bottom, _top));
    if (_thumb) _thumb->setPosition(_thumb->getPositionX(), y);
    if (_textView) _textView->setContentPercet(percent);
}

void NoticeLayer::dragTo(engine::Touch* touch) {
    const float range = _top - _bottom;
    const float y =
        std::clamp(convertToNodeSpace(touch->getLocation()).y, std::min(_bottom, _top), std::max(_bottom, _top));
    // The inverse of setScrollPercent: y 300 between 390 and 210 gives 0.5. An indent of half the
    // track's height makes the range 0, and the guard then avoids a division by zero.
    setScrollPercent(range > 0.0f ? (_top - y) / range : 0.0f);
}

bool NoticeLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !_track) return false;
    const engine::Vec2 local = _track->convertToNodeSpace(touch->getLocation());
    const engine::Size size = _track->getContentSize();
    // The hit test uses the track's own space, while dragTo works in the board's. A touch off the
    // track is not claimed; one on it moves the thumb there at once.
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    dragTo(touch);
    return true;
}

void NoticeLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch) dragTo(touch);
}

void NoticeLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void NoticeLayer::itemPressed(IconTouchItem* item) {
    // Refusing a switch while a request is out keeps _currentIndex on the notice the reply belongs
    // to.
    if (getNetState() != NET_DIALOG_IDLE) return;
    auto* row = dynamic_cast<NoticeItem*>(item);
    if (!row || row->getTag() == _currentIndex) return;
    SoundController::getInstance()->playUIButtonOKSound();
    switchNoticeItem(row->getTag());
}

void NoticeLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    const engine::Variant& error = engine::lookup(body, "errno");
    if (!error.isNull()) {
        // Returns without setting the idle state, so a failed report is not marked as read.
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error.asInt());
        return;
    }
    setNetState(NET_DIALOG_IDLE);
    // The board asks nothing but 1008.
    NetManager::getInstance()->setNoticeReadAt(_currentIndex);
    if (auto* hub = dynamic_cast<UIScene*>(getScene()))
        if (auto* navigator = dynamic_cast<HubNavigator*>(hub->getNavLayer())) navigator->checkNewIcon();
}

void NoticeLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    SceneManager* scenes = SceneManager::getInstance();
    // Either opener replaces this board: nothing of it is used after.
    if (scenes->getNeedShowBonus() && PlayerManager::getInstance()->getFirstLogin()) {
        // Cleared before the calendar opens, so the next close takes the other branch.
        scenes->setNeedShowBonus(false);
        hub->showTotalLoginDialog();
    } else {
        hub->showHomeLayer();
    }
}

engine::MenuHandler NoticeLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return {};
}

bool NoticeLayer::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool NoticeLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this || name != "scrollBarIndent") return false;
    // Has to arrive before setupWithScene, which works out the thumb's range from it once.
    setScrollBarIndent(value.asInt());
    return true;
}
