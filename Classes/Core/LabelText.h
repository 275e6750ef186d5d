#pragma once
// Text on whatever label kind a layout used for a text node: bitmap-font,
// system-font or atlas label.

#include <string>

namespace engine {
class Node;
}

class LabelText {
public:
    // Sets the label's text; anything else (or null) is left alone: false.
    static bool set(engine::Node* label, const std::string& text);
    // The label's text, empty for other nodes.
    static std::string get(const engine::Node* label);
};
