#pragma once
// A label drawn with a bitmap font described by a text font file (lines of
// "common lineHeight=..." and "char id=... xadvance=..."). Headless no glyph
// is drawn, but the geometry is real: lines wrap at spaces to the maximum
// line width and the content size follows the glyph advances.
//
// The font is set through the virtual setFntFile, which the layout reader's
// loader calls as well, so a derived label can pick another font file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFontLabel : public Node {
public:
    enum class Alignment { Left, Center, Right };

    static constexpr std::size_t kMaxFontFileBytes = 1024u * 1024u;

    static BitmapFontLabel* create();
    // Null when the font file cannot be read.
    static BitmapFontLabel* create(const std::string& text, const std::string& fontFile, float maxLineWidth = 0.0f,
                                   Alignment alignment = Alignment::Left, const Vec2& imageOffset = Vec2());

    bool init() override;
    virtual bool initWithString(const std::string& text, const std::string& fontFile, float maxLineWidth,
                                Alignment alignment, const Vec2& imageOffset);

    // Reads the font file (search paths apply). False, with the label and its
    // previous font unchanged, when the file is missing or holds no glyph.
    virtual bool setFntFile(const std::string& fontFile, const Vec2& imageOffset = Vec2());
    const std::string& getFntFile() const { return _fontFile; }
    const Vec2& getImageOffset() const { return _imageOffset; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setAlignment(Alignment alignment);
    Alignment getAlignment() const { return _alignment; }
    // 0: no wrapping.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return _maxLineWidth; }

    float getLineHeight() const { return _lineHeight; }
    // The text after wrapping, one entry per line.
    const std::vector<std::string>& getLines() const { return _lines; }
    // Left edge of each line within the content width, by the alignment.
    const std::vector<float>& getLineOffsets() const { return _lineOffsets; }
    // Advance of one line of text (no wrapping).
    float measure(const std::string& line) const;

    BitmapFontLabel() = default;

private:
    void relayout();

    std::string _fontFile;
    std::string _text;
    Vec2 _imageOffset;
    Alignment _alignment = Alignment::Left;
    float _maxLineWidth = 0.0f;
    float _lineHeight = 0.0f;
    std::map<uint32_t, float> _advances;
    std::vector<std::string> _lines;
    std::vector<float> _lineOffsets;
};

}  // namespace engine
