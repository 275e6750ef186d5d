/*
 * Loads glyph advances from a text font file and uses them to wrap, measure and align a string.
 * Setting the font, text, alignment or maximum width ends in relayout, which rebuilds the lines,
 * their offsets and the content size from the stored values. Text is split as bytes but measured
 * as decoded UTF-8 code points, since glyphs are keyed by code point.
 */
#include "engine/ui/BitmapFontLabel.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Decodes UTF-8; a bad byte reads as itself so nothing is lost.
std::vector<uint32_t> codePoints(const std::string& text) {
    std::vector<uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte >= 0xF0 && byte < 0xF8 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        if (byte >= 0x80 && byte < 0xC0) extra = 0;
        // The mask strips the length bits of the lead byte. For the bytes C3 A9, C3 & 1F leaves 3,
        // and the loop below makes (3 << 6) | 29 hex = E9 hex, code point 233.
        uint32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        // A sequence cut off by the end of the text fails here, before the loop could read past
        // it.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is consumed, so decoding resumes at the very next byte and a valid
        // character after a broken one is still found.
        if (!ok) {
            out.push_back(byte);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// "key=value" of a font-file line; -1 when absent or not a number.
long field(const std::string& line, const std::string& key) {
    // The space before the key makes it match as a whole word, so "id" is not found inside a
    // longer key; the line gets a leading space too, so that a key at its very start matches.
    std::string needle = " " + key + "=";
    std::size_t at = (" " + line).find(needle);
    if (at == std::string::npos) return -1;
    // The match index belongs to the padded string, hence the - 1. In "char id=65" the needle is
    // found at 5, and 5 + 4 - 1 = 8 is where 65 starts in the line itself.
    std::size_t start = at + needle.size() - 1;
    std::size_t end = start;
    while (end < line.size() && (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '-')) ++end;
    if (end == start) return -1;
    return std::strtol(line.substr(start, end - start).c_str(), nullptr, 10);
}

}  // namespace

BitmapFontLabel* BitmapFontLabel::create() { return createAndInit<BitmapFontLabel>(); }

BitmapFontLabel* BitmapFontLabel::create(const std::string& text, const std::string& fontFile, float maxLineWidth,
                                         Alignment alignment, const Vec2& imageOffset) {
    auto* label = new BitmapFontLabel();
    if (label->initWithString(text, fontFile, maxLineWidth, alignment, imageOffset)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool BitmapFontLabel::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool BitmapFontLabel::initWithString(const std::string& text, const std::string& fontFile, float maxLineWidth,
                                     Alignment alignment, const Vec2& imageOffset) {
    if (!init()) return false;
    // The font comes first because it can fail; the alignment and width are then stored directly,
    // and setString does the one layout that uses them all.
    if (!setFntFile(fontFile, imageOffset)) return false;
    _alignment = alignment;
    _maxLineWidth = std::max(0.0f, maxLineWidth);
    setString(text);
    return true;
}

bool BitmapFontLabel::setFntFile(const std::string& fontFile, const Vec2& imageOffset) {
    std::string content;
    if (!FileUtils::getInstance().getContents(fontFile, &content, kMaxFontFileBytes)) {
        ENGINE_WARN("bitmap font \"%s\" missing or unreadable", fontFile.c_str());
        return false;
    }
    // The file is parsed into locals and stored only once a glyph was found, which is what keeps
    // the previous font intact on failure.
    std::map<uint32_t, float> advances;
    float lineHeight = 0.0f;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("common ", 0) == 0) {
            long height = field(line, "lineHeight");
            // Without a positive line height the value stays 0, and the content height is then 0
            // however many lines there are.
            if (height > 0) lineHeight = static_cast<float>(height);
        } else if (line.rfind("char ", 0) == 0) {
            long id = field(line, "id");
            long advance = field(line, "xadvance");
            if (id >= 0 && advance >= 0) advances[static_cast<uint32_t>(id)] = static_cast<float>(advance);
        }
    }
    if (advances.empty()) {
        ENGINE_WARN("bitmap font \"%s\" holds no glyph", fontFile.c_str());
        return false;
    }
    _fontFile = fontFile;
    _imageOffset = imageOffset;
    _advances = std::move(advances);
    _lineHeight = lineHeight;
    relayout();
    return true;
}

void BitmapFontLabel::setString(const std::string& text) {
    _text = text;
    relayout();
}

void BitmapFontLabel::setAlignment(Alignment alignment) {
    _alignment = alignment;
    relayout();
}

void BitmapFontLabel::setMaxLineWidth(float width) {
    _maxLineWidth = std::max(0.0f, width);
    relayout();
}

float BitmapFontLabel::measure(const std::string& line) const {
    float width = 0.0f;
    for (uint32_t code : codePoints(line)) {
        auto it = _advances.find(code);
        // A code point without a glyph adds no width.
        if (it != _advances.end()) width += it->second;
    }
    return width;
}

void BitmapFontLabel::relayout() {
    _lines.clear();
    _lineOffsets.clear();
    if (!_text.empty()) {
        std::istringstream paragraphs(_text);
        std::string paragraph;
        while (std::getline(paragraphs, paragraph)) {
            // Without a limit the paragraph is kept exactly as written; the wrapping below splits
            // at whitespace and rejoins words with single spaces.
            if (_maxLineWidth <= 0.0f) {
                _lines.push_back(paragraph);
                continue;
            }
            // Greedy wrap at spaces; a word wider than the line keeps a line of its own.
            std::istringstream words(paragraph);
            std::string word;
            std::string current;
            bool any = false;
            while (words >> word) {
                any = true;
                std::string candidate = current.empty() ? word : current + " " + word;
                // With limit 50, words 20 wide and a space of 5, two words take 45 and share a
                // line; a third would make 70, so it starts the next one.
                if (!current.empty() && measure(candidate) > _maxLineWidth) {
                    _lines.push_back(current);
                    current = word;
                } else {
                    current = candidate;
                }
            }
            // An empty paragraph still yields an empty line, so blank lines in the text keep their
            // height.
            if (any || paragraph.empty()) _lines.push_back(current);
        }
        // getline reports nothing after a final newline, so the empty last line is added here:
        // "a\n" gives two lines.
        if (_text.back() == '\n') _lines.emplace_back();
    }
    // Lines are aligned within the widest line, not within the maximum width.
    float width = 0.0f;
    for (const auto& line : _lines) width = std::max(width, measure(line));
    for (const auto& line : _lines) {
        float free = width - measure(line);
        // With the widest line at 100, a line of 60 starts at 0, 20 or 40 for left, center or
        // right.
        _lineOffsets.push_back(_alignment == Alignment::Left     ? 0.0f
                               : _alignment == Alignment::Center ? free / 2.0f
                                                                 : free);
    }
    setContentSize(Size(width, _lineHeight * static_cast<float>(_lines.size())));
}

}  // namespace engine
