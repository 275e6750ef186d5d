#pragma once
// A label in a system font. Headless there are no font metrics: a character
// counts half the font size wide and a line the font size high, unless fixed
// dimensions are given, which then are the content size.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class SystemFontLabel : public Node {
public:
    enum class HAlignment { Left, Center, Right };
    enum class VAlignment { Top, Center, Bottom };

    static SystemFontLabel* create();
    static SystemFontLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions = Size(), HAlignment hAlignment = HAlignment::Left,
                                   VAlignment vAlignment = VAlignment::Top);

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions, HAlignment hAlignment, VAlignment vAlignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    // Non-positive sizes are refused.
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    // (0, 0): the size follows the text.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return _dimensions; }
    void setHorizontalAlignment(HAlignment alignment) { _hAlignment = alignment; }
    HAlignment getHorizontalAlignment() const { return _hAlignment; }
    void setVerticalAlignment(VAlignment alignment) { _vAlignment = alignment; }
    VAlignment getVerticalAlignment() const { return _vAlignment; }

    SystemFontLabel() = default;

private:
    void relayout();

    std::string _text;
    std::string _fontName;
    float _fontSize = 12.0f;
    Size _dimensions;
    HAlignment _hAlignment = HAlignment::Left;
    VAlignment _vAlignment = VAlignment::Top;
};

}  // namespace engine
