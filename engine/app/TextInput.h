#pragma once
// The keyboard stand-in. A text-entry widget that opens the keyboard
// attaches itself as the receiver; typed text, delete and return reach it
// through here, as the host's keyboard would deliver them. Main thread only.

#include <string>

namespace engine {

class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // The keyboard's return key.
    virtual void pressReturn() = 0;
};

class TextInput {
public:
    // The receiver is not retained; a receiver detaches itself before it is
    // destroyed. Attaching replaces the previous receiver.
    static void attach(TextInputReceiver* receiver);
    // Detaches only when it is the current receiver.
    static void detach(TextInputReceiver* receiver);
    static TextInputReceiver* receiver();
    static bool isOpen() { return receiver() != nullptr; }

    // False when no receiver is attached (the keyboard is closed).
    static bool type(const std::string& text);
    static bool deleteBackward();
    static bool pressReturn();
};

}  // namespace engine
