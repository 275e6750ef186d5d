#pragma once
// What a text-entry widget offers the keyboard. Implemented by EditBox and
// TextField; TextInput routes typed text to the one that is attached.

#include <string>

namespace engine {

class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;

    // Text typed as one stroke (one or more UTF-8 characters).
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard's return key. The widget decides whether it detaches.
    virtual void pressReturn() = 0;
    // Called by TextInput after the widget was attached or detached.
    virtual void didAttachWithIME() {}
    virtual void didDetachWithIME() {}
};

}  // namespace engine
