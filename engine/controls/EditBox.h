#pragma once
// A one-line (or multi-line) text box that opens the keyboard when tapped.
// Headless: the text, the settings and the delegate calls are real; the
// keyboard is TextInput.
//
// Delegate order for a typing session: editBoxEditingDidBegin, then one
// editBoxTextChanged per accepted stroke, then on return
// editBoxEditingDidEnd followed by editBoxReturn.
//
// Ownership: the box retains its background sprites (children). The delegate
// is not owned. Main thread only.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/controls/TextInputDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

class EditBoxDelegate;
class Scale9Sprite;
class Touch;
class Event;
class EventListenerTouchOneByOne;

class EditBox : public Node, public TextInputDelegate {
public:
    enum class InputMode {
        ANY = 0,
        EMAIL_ADDRESS = 1,
        NUMERIC = 2,
        PHONE_NUMBER = 3,
        URL = 4,
        DECIMAL = 5,
        SINGLE_LINE = 6
    };
    enum class InputFlag {
        PASSWORD = 0,
        SENSITIVE = 1,
        INITIAL_CAPS_WORD = 2,
        INITIAL_CAPS_SENTENCE = 3,
        INITIAL_CAPS_ALL_CHARACTERS = 4,
        LOWERCASE_ALL_CHARACTERS = 5
    };
    enum class KeyboardReturnType { DEFAULT = 0, DONE = 1, SEND = 2, SEARCH = 3, GO = 4 };

    // Null when size is negative or the background is null.
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground, Scale9Sprite* pressedBackground = nullptr,
                           Scale9Sprite* disabledBackground = nullptr);

    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground,
                                                 Scale9Sprite* pressedBackground = nullptr,
                                                 Scale9Sprite* disabledBackground = nullptr);

    // Setting the text does not call the delegate; longer texts are cut to
    // the maximum length.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }

    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setFontSize(int size) { _fontSize = size; }
    int getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& color) { _fontColor = Color4B(color.r, color.g, color.b, 255); }
    void setFontColor(const Color4B& color) { _fontColor = color; }
    const Color4B& getFontColor() const { return _fontColor; }

    void setPlaceHolder(const std::string& text) { _placeHolder = text; }
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setPlaceholderFont(const std::string& name, int size);
    void setPlaceholderFontColor(const Color4B& color) { _placeholderColor = color; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderColor; }

    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }

    // In characters (UTF-8 code points); 0 or less means no limit. A stroke
    // that does not fit whole is cut to what fits.
    void setMaxLength(int length) { _maxLength = length; }
    int getMaxLength() const { return _maxLength; }

    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // A disabled box takes no touches and opens no keyboard; disabling an
    // open box closes its keyboard.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }

    Scale9Sprite* getBackgroundSprite() const { return _background; }

    // Opens the keyboard for the box, as a tap does. The sender is ignored.
    void touchDownAction(Ref* sender = nullptr);
    // Closes the keyboard when it is open for this box.
    void closeKeyboard();
    bool isEditing() const { return _editing; }

    // TextInputDelegate
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void didAttachWithIME() override;
    void didDetachWithIME() override;

    void setContentSize(const Size& size) override;
    void onExit() override;

    EditBox() = default;
    ~EditBox() override;

private:
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    bool containsWorldPoint(const Vec2& point) const;

    std::string _text;
    std::string _fontName;
    int _fontSize = -1;
    Color4B _fontColor{255, 255, 255, 255};
    std::string _placeHolder;
    std::string _placeholderFontName;
    int _placeholderFontSize = -1;
    Color4B _placeholderColor{128, 128, 128, 255};
    InputMode _inputMode = InputMode::ANY;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    int _maxLength = -1;
    EditBoxDelegate* _delegate = nullptr;
    bool _enabled = true;
    bool _editing = false;
    Scale9Sprite* _background = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace engine
