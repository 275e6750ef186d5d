/*
 * Connects touches, the shared keyboard and a delegate to one text string. A tap that begins and
 * ends inside the box attaches it to TextInput, and strokes then arrive through insertText(),
 * deleteBackward() and pressReturn(). Delegate calls may release the box, so the methods that make
 * them hold a RefPtr to it meanwhile. Leaving the scene, disabling and destruction all detach the
 * box from the keyboard.
 */
#include "engine/controls/EditBox.h"

#include "engine/base/Log.h"
#include "engine/controls/EditBoxDelegate.h"
#include "engine/controls/Scale9Sprite.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/Utf8Text.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground,
                         Scale9Sprite* disabledBackground) {
    auto* box = new (std::nothrow) EditBox();
    if (box && box->initWithSizeAndBackgroundSprite(size, normalBackground, pressedBackground, disabledBackground)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

EditBox::~EditBox() {
    // The delegate may already be gone; it hears nothing from a dying box.
    _delegate = nullptr;
    // With the delegate cleared, didDetachWithIME() makes no RefPtr here; retaining and releasing
    // an object already under destruction could delete it a second time.
    TextInput::detach(this);
    if (_touchListener) {
        // The listener's callbacks hold a plain pointer to this box, so it has to leave the
        // dispatcher before the box is gone.
        if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground,
                                              Scale9Sprite* pressedBackground, Scale9Sprite* disabledBackground) {
    (void)pressedBackground;
    (void)disabledBackground;
    if (size.width < 0 || size.height < 0 || !normalBackground) {
        ENGINE_WARN("EditBox: needs a size and a background");
        return false;
    }
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Set before setContentSize() below, which sizes and centres the background only if there is
    // one.
    _background = normalBackground;
    addChild(_background, -1);
    setContentSize(size);

    _touchListener = EventListenerTouchOneByOne::create();
    if (!_touchListener) return false;
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    if (EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    if (_background) {
        _background->setPreferredSize(size);
        _background->setPosition(Vec2(size.width / 2, size.height / 2));
    }
}

void EditBox::setText(const std::string& text) {
    // The limit is applied when text is set; lowering it later leaves the present text as it is.
    _text = _maxLength > 0 ? Utf8Text::prefix(text, static_cast<std::size_t>(_maxLength)) : text;
}

void EditBox::setFont(const std::string& name, int size) {
    _fontName = name;
    _fontSize = size;
}

void EditBox::setPlaceholderFont(const std::string& name, int size) {
    _placeholderFontName = name;
    _placeholderFontSize = size;
}

void EditBox::setEnabled(bool enabled) {
    _enabled = enabled;
    // The flag is already false here, so a delegate told of the closing sees a disabled box.
    if (!enabled) closeKeyboard();
}

void EditBox::touchDownAction(Ref* sender) {
    (void)sender;
    if (!_enabled) return;
    TextInput::attach(this);
}

void EditBox::closeKeyboard() { TextInput::detach(this); }

void EditBox::insertText(const std::string& text) {
    if (!_enabled || text.empty()) return;
    // Outside the free-text mode the keyboard's newline is its return key.
    std::size_t newline = text.find('\n');
    // In SINGLE_LINE mode "ab\ncd" adds "ab", presses return and drops "cd". The nested call gets
    // text without a newline, so it goes no deeper.
    if (newline != std::string::npos && _inputMode != InputMode::ANY) {
        RefPtr<EditBox> self(this);
        insertText(text.substr(0, newline));
        // The text-changed call may have closed the keyboard, in which case no return is reported.
        if (_editing) pressReturn();
        return;
    }

    std::string piece = text;
    if (_maxLength > 0) {
        std::size_t used = Utf8Text::length(_text);
        // With a limit of 5 and "abcd" present, room is 1 and "xyz" is cut to "x". Text already
        // over a lowered limit gives 0 instead of wrapping the unsigned subtraction.
        std::size_t room = used >= static_cast<std::size_t>(_maxLength) ? 0 : _maxLength - used;
        piece = Utf8Text::prefix(text, room);
    }
    // A full box stays silent: no change, no delegate call.
    if (piece.empty()) return;
    _text += piece;
    if (_delegate) {
        RefPtr<EditBox> self(this);
        _delegate->editBoxTextChanged(this, _text);
    }
}

void EditBox::deleteBackward() {
    if (!_enabled || _text.empty()) return;
    _text = Utf8Text::dropLast(_text);
    if (_delegate) {
        RefPtr<EditBox> self(this);
        _delegate->editBoxTextChanged(this, _text);
    }
}

void EditBox::pressReturn() {
    // Held from the start because the detach can reach the delegate, which may drop the box before
    // _delegate is read below.
    RefPtr<EditBox> self(this);
    TextInput::detach(this);
    if (_delegate) _delegate->editBoxReturn(this);
}

void EditBox::didAttachWithIME() {
    _editing = true;
    if (_delegate) {
        RefPtr<EditBox> self(this);
        _delegate->editBoxEditingDidBegin(this);
    }
}

void EditBox::didDetachWithIME() {
    _editing = false;
    if (_delegate) {
        RefPtr<EditBox> self(this);
        _delegate->editBoxEditingDidEnd(this);
    }
}

bool EditBox::containsWorldPoint(const Vec2& point) const {
    Vec2 local = convertToNodeSpace(point);
    return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!touch || !_enabled) return false;
    // A hidden ancestor hides the box too, so the whole parent chain has to be visible.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return containsWorldPoint(touch->getLocation());
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    (void)event;
    // Lifting the finger outside the box cancels the tap.
    if (touch && containsWorldPoint(touch->getLocation())) touchDownAction(this);
}

void EditBox::onExit() {
    // Done while the box is still in the scene. This path sends no editBoxReturn, as only
    // pressReturn() does.
    TextInput::detach(this);
    Node::onExit();
}

}  // namespace engine
