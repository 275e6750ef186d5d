#pragma once
// The headless keyboard: at most one widget is attached (the keyboard is open
// for it). Tests and the headless runner type through here, so text reaches
// the widget through the same path as a real keyboard's.
// Does not own the attached widget; widgets detach themselves before they go.
// Main thread only.

#include <string>

namespace engine {

class TextInputDelegate;

class TextInput {
public:
    // Attaches the widget, detaching the previous one first (it hears
    // didDetachWithIME). Attaching the attached widget again does nothing.
    static void attach(TextInputDelegate* widget);
    // Detaches the widget when it is the attached one; otherwise nothing.
    static void detach(TextInputDelegate* widget);

    static TextInputDelegate* getAttached();
    static bool isKeyboardOpen() { return getAttached() != nullptr; }

    // Each answers false (and does nothing) when no widget is attached.
    static bool typeText(const std::string& text);
    static bool pressReturn();
    static bool deleteBackward();
};

}  // namespace engine
