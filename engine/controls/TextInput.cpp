/*
 * Routes keystrokes to the one attached widget through a single global pointer, which is updated
 * before the widget hears of the change.
 */
#include "engine/controls/TextInput.h"

#include "engine/controls/TextInputDelegate.h"

namespace engine {

namespace {
TextInputDelegate* g_attached = nullptr;
}

void TextInput::attach(TextInputDelegate* widget) {
    if (!widget || widget == g_attached) return;
    if (TextInputDelegate* previous = g_attached) {
        // Cleared before the call, so during didDetachWithIME the old widget finds nothing
        // attached, and detaching itself again from there does nothing.
        g_attached = nullptr;
        previous->didDetachWithIME();
    }
    g_attached = widget;
    widget->didAttachWithIME();
}

void TextInput::detach(TextInputDelegate* widget) {
    if (!widget || widget != g_attached) return;
    g_attached = nullptr;
    widget->didDetachWithIME();
}

TextInputDelegate* TextInput::getAttached() { return g_attached; }

bool TextInput::typeText(const std::string& text) {
    if (!g_attached) return false;
    g_attached->insertText(text);
    return true;
}

bool TextInput::pressReturn() {
    if (!g_attached) return false;
    g_attached->pressReturn();
    return true;
}

bool TextInput::deleteBackward() {
    if (!g_attached) return false;
    g_attached->deleteBackward();
    return true;
}

}  // namespace engine
