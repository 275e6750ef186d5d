/*
 * Turns a string into one cell index and one position per byte, for a picture of equally sized
 * character cells. Setting the text or asking for a new layout rebuilds both lists and the content
 * size together, so the lists stay as long as the text.
 */
#include "engine/ui/AtlasLabel.h"

namespace engine {

AtlasLabel* AtlasLabel::create() { return createAndInit<AtlasLabel>(); }

AtlasLabel* AtlasLabel::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int firstCharacter) {
    auto* label = new AtlasLabel();
    if (label->initWithString(text, charMapFile, itemWidth, itemHeight, firstCharacter)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool AtlasLabel::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    return true;
}

bool AtlasLabel::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int firstCharacter) {
    // Checked before anything is stored, so a refused size leaves the label untouched.
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    if (!init()) return false;
    _charMapFile = charMapFile;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _firstCharacter = firstCharacter;
    setString(text);
    return true;
}

void AtlasLabel::setString(const std::string& text) {
    _text = text;
    updateAtlasValues();
}

void AtlasLabel::updateAtlasValues() {
    // Asked on every layout: a derived label decides its spacing.
    int gap = getItemGap();
    _positions.clear();
    _cells.clear();
    for (std::size_t i = 0; i < _text.size(); ++i) {
        float x = static_cast<float>(i) * static_cast<float>(_itemWidth + gap);
        _positions.emplace_back(x, 0.0f);
        // The unsigned cast keeps bytes above 127 from turning negative. With first character 48,
        // '7' (55) gives cell 7 and a space (32) gives -16, stored as -1; such a character still
        // takes up its place in the row.
        int cell = static_cast<unsigned char>(_text[i]) - _firstCharacter;
        _cells.push_back(cell < 0 ? -1 : cell);
    }
    float count = static_cast<float>(_text.size());
    // Gaps count only between characters: three of width 10 with gap 2 take 30 + 4 = 34. Empty
    // text is handled apart, as count - 1 would be negative.
    float width = _text.empty() ? 0.0f : count * static_cast<float>(_itemWidth) + (count - 1) * static_cast<float>(gap);
    setContentSize(Size(width, _text.empty() ? 0.0f : static_cast<float>(_itemHeight)));
}

}  // namespace engine
