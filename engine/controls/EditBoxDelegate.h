#pragma once
// Told about the editing of an edit box. Not owned by the box.

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    // The keyboard opened for the box.
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    // The keyboard closed (on return, or when another widget took it).
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    // After every change of the text by the keyboard.
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {
        (void)box;
        (void)text;
    }
    // The return key; comes right after editBoxEditingDidEnd.
    virtual void editBoxReturn(EditBox* box) = 0;
};

}  // namespace engine
