#pragma once
// A help button as the page bases see it: it names the help page it opens.
// The button node classes derive from their menu-item kind and from this.

#include <string>

class HelpButton {
public:
    virtual ~HelpButton() = default;
    virtual std::string getHelpKey() const = 0;
};
