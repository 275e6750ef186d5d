/*
 * Turns taps and keystrokes into edits of one UTF-8 string. A tap that starts and ends inside the
 * hit area asks TextInput to attach the field, and _attached changes only when TextInput answers
 * through didAttachWithIME or didDetachWithIME. Typed text arrives through insertText and
 * deleteBackward, which edit _text first and then notify the callback, so a listener reads the new
 * text. setString changes the text without an event.
 */
#include "engine/controls/TextField.h"

#include "engine/controls/TextInput.h"
#include "engine/controls/Utf8Text.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace engine {

TextField* TextField::create() { return createAndInit<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (field) {
        field->setPlaceHolder(placeholder);
        field->setFontName(fontName);
        field->setFontSize(fontSize);
    }
    return field;
}

TextField::~TextField() {
    // Cleared first, because the detach below can end in notify, which would take a reference to
    // an object already being destroyed.
    _callback = nullptr;
    TextInput::detach(this);
    if (_touchListener) {
        if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool TextField::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _touchListener = EventListenerTouchOneByOne::create();
    if (!_touchListener) return false;
    // The field's own reference, given back in the destructor after the listener is removed.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    if (EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

void TextField::setString(const std::string& text) {
    // With the limit enabled at 3, "hello" is stored as "hel". Lowering the limit later does not
    // cut text already held.
    _text = _maxLengthEnabled && _maxLength >= 0 ? Utf8Text::prefix(text, static_cast<std::size_t>(_maxLength)) : text;
}

int TextField::getStringLength() const { return static_cast<int>(Utf8Text::length(_text)); }

bool TextField::hitTest(const Vec2& worldPoint) const {
    Vec2 local = convertToNodeSpace(worldPoint);
    const Size& content = getContentSize();
    if (!_touchAreaEnabled) return Rect(0, 0, content.width, content.height).containsPoint(local);
    // Content 100x40 with touch size 200x60 starts at (50-100, 20-30) = (-50, -10), so the area
    // reaches beyond the content on each side.
    Rect area(content.width / 2 - _touchSize.width / 2, content.height / 2 - _touchSize.height / 2, _touchSize.width,
              _touchSize.height);
    return area.containsPoint(local);
}

void TextField::attachWithIME() { TextInput::attach(this); }

void TextField::detachWithIME() { TextInput::detach(this); }

void TextField::notify(EventType type) {
    if (!_callback) return;
    // The callback may drop the last other reference to the field or replace _callback; the
    // reference and the copy keep both alive until it returns.
    RefPtr<TextField> self(this);
    Callback callback = _callback;
    callback(this, type);
}

void TextField::insertText(const std::string& text) {
    if (text.empty()) return;
    // The keyboard's return arrives as a newline on some keyboards.
    std::size_t newline = text.find('\n');
    // "ab\ncd" inserts "ab", acts as the return key and drops "cd". The listener may close the
    // keyboard during the insert, hence the check of _attached.
    if (newline != std::string::npos) {
        RefPtr<TextField> self(this);
        insertText(text.substr(0, newline));
        if (_attached) pressReturn();
        return;
    }
    std::string piece = text;
    if (_maxLengthEnabled) {
        std::size_t used = Utf8Text::length(_text);
        // Limit 5 with 3 characters used leaves room for 2. Text already over the limit gives 0,
        // since the unsigned subtraction would wrap to a huge count.
        std::size_t room = _maxLength <= 0 || used >= static_cast<std::size_t>(_maxLength) ? 0 : _maxLength - used;
        piece = Utf8Text::prefix(text, room);
    }
    if (piece.empty()) return;
    _text += piece;
    notify(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    if (_text.empty()) return;
    _text = Utf8Text::dropLast(_text);
    notify(EventType::DELETE_BACKWARD);
}

void TextField::pressReturn() { detachWithIME(); }

void TextField::didAttachWithIME() {
    _attached = true;
    notify(EventType::ATTACH_WITH_IME);
}

void TextField::didDetachWithIME() {
    _attached = false;
    notify(EventType::DETACH_WITH_IME);
}

bool TextField::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!touch) return false;
    // A hidden ancestor hides the field too. Returning here also leaves an open keyboard as it is.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (hitTest(touch->getLocation())) return true;
    // A tap elsewhere closes this field's keyboard but is not ours.
    if (_attached) detachWithIME();
    return false;
}

void TextField::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (touch && hitTest(touch->getLocation())) attachWithIME();
}

void TextField::onExit() {
    // Off the scene the field must not stay TextInput's target; detaching an unattached field does
    // nothing.
    TextInput::detach(this);
    Node::onExit();
}

}  // namespace engine
