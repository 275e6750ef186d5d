#include "engine/ui/SystemFontLabel.h"

#include <algorithm>

namespace engine {

SystemFontLabel* SystemFontLabel::create() { return createAndInit<SystemFontLabel>(); }

SystemFontLabel* SystemFontLabel::create(const std::string& text, const std::string& fontName, float fontSize,
                                         const Size& dimensions, HAlignment hAlignment, VAlignment vAlignment) {
    auto* label = new SystemFontLabel();
    if (label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool SystemFontLabel::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool SystemFontLabel::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions, HAlignment hAlignment, VAlignment vAlignment) {
    if (!init()) return false;
    _fontName = fontName;
    if (fontSize > 0.0f) _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
    setString(text);
    return true;
}

void SystemFontLabel::setString(const std::string& text) {
    _text = text;
    relayout();
}

void SystemFontLabel::setFontSize(float size) {
    if (size <= 0.0f) return;
    _fontSize = size;
    relayout();
}

void SystemFontLabel::setDimensions(const Size& dimensions) {
    _dimensions = dimensions;
    relayout();
}

void SystemFontLabel::relayout() {
    if (_dimensions.width > 0.0f && _dimensions.height > 0.0f) {
        setContentSize(_dimensions);
        return;
    }
    std::size_t lines = _text.empty() ? 0 : 1;
    std::size_t longest = 0;
    std::size_t current = 0;
    for (unsigned char c : _text) {
        if (c == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        if ((c & 0xC0) != 0x80) longest = std::max(longest, ++current);  // count code points, not bytes
    }
    setContentSize(Size(static_cast<float>(longest) * _fontSize * 0.5f, static_cast<float>(lines) * _fontSize));
}

}  // namespace engine
