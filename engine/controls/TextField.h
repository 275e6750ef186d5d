#pragma once
// A text field typed into in place: placeholder text while empty, its own
// font and colours, an optional maximum length, and an optional touch area
// that attaches the keyboard when tapped. Headless: the text and the events
// are real, nothing is drawn; the keyboard is TextInput.
//
// Events, in the order they happen: ATTACH_WITH_IME when the keyboard opens,
// INSERT_TEXT after accepted text, DELETE_BACKWARD after a deletion,
// DETACH_WITH_IME when the keyboard closes (also on the return key).
// Main thread only.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/controls/TextInputDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;
class Event;
class EventListenerTouchOneByOne;

class TextField : public Node, public TextInputDelegate {
public:
    enum class EventType { ATTACH_WITH_IME = 0, DETACH_WITH_IME = 1, INSERT_TEXT = 2, DELETE_BACKWARD = 3 };
    enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Characters (UTF-8 code points) of the text.
    int getStringLength() const;

    void setPlaceHolder(const std::string& text) { _placeHolder = text; }
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setPlaceHolderColor(const Color3B& color) { _placeHolderColor = Color4B(color.r, color.g, color.b, 255); }
    void setPlaceHolderColor(const Color4B& color) { _placeHolderColor = color; }
    const Color4B& getPlaceHolderColor() const { return _placeHolderColor; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }

    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(float size) { _fontSize = size; }
    float getFontSize() const { return _fontSize; }

    void setTextHorizontalAlignment(TextHAlignment alignment) { _alignment = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return _alignment; }
    // The box the text wraps in; a height of 0 grows freely.
    void setTextAreaSize(const Size& size) { _textAreaSize = size; }
    const Size& getTextAreaSize() const { return _textAreaSize; }

    // The limit counts characters and applies only while enabled.
    void setMaxLengthEnabled(bool enabled) { _maxLengthEnabled = enabled; }
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    void setMaxLength(int length) { _maxLength = length; }
    int getMaxLength() const { return _maxLength; }

    // The touch area is centred on the field; without it the content size is
    // the area.
    void setTouchAreaEnabled(bool enabled) { _touchAreaEnabled = enabled; }
    bool isTouchAreaEnabled() const { return _touchAreaEnabled; }
    void setTouchSize(const Size& size) { _touchSize = size; }
    const Size& getTouchSize() const { return _touchSize; }
    // Whether a world point falls in the area that attaches the keyboard.
    bool hitTest(const Vec2& worldPoint) const;

    void addEventListener(Callback callback) { _callback = std::move(callback); }

    // Opens or closes the keyboard for this field.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return _attached; }

    // TextInputDelegate. Text that does not fit the maximum length is cut to
    // what fits; nothing fitting means no event. Deleting from an empty
    // field does nothing.
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;

    void onExit() override;

    TextField() = default;
    ~TextField() override;

private:
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void notify(EventType type);

    std::string _text;
    std::string _placeHolder;
    Color4B _placeHolderColor{128, 128, 128, 255};
    Color4B _textColor{255, 255, 255, 255};
    std::string _fontName;
    float _fontSize = 12.0f;
    TextHAlignment _alignment = TextHAlignment::LEFT;
    Size _textAreaSize;
    bool _maxLengthEnabled = false;
    int _maxLength = 0;
    bool _touchAreaEnabled = false;
    Size _touchSize;
    bool _attached = false;
    Callback _callback;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace engine
