/*
 * Routes keyboard input to the one attached receiver, held in a plain file-level pointer; with
 * none attached, each input call does nothing and returns false.
 */
#include "engine/app/TextInput.h"

namespace engine {

namespace {
TextInputReceiver* attached = nullptr;
}

void TextInput::attach(TextInputReceiver* receiver) { attached = receiver; }

void TextInput::detach(TextInputReceiver* receiver) {
    // A widget already replaced may detach late; the check keeps its successor attached.
    if (attached == receiver) attached = nullptr;
}

TextInputReceiver* TextInput::receiver() { return attached; }

bool TextInput::type(const std::string& text) {
    if (!attached) return false;
    attached->insertText(text);
    return true;
}

bool TextInput::deleteBackward() {
    if (!attached) return false;
    attached->deleteBackward();
    return true;
}

bool TextInput::pressReturn() {
    if (!attached) return false;
    attached->pressReturn();
    return true;
}

}  // namespace engine
