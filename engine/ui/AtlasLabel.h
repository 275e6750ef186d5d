#pragma once
// A label whose characters are equal cells of a character-map picture: the
// character c shows cell (c - first character). Characters are laid out left
// to right, each item width plus the item gap apart; the gap is asked through
// the virtual getItemGap every time the label lays out, so a derived label
// spaces its characters. Gap 0 is the plain layout. Headless nothing is
// drawn; the cell positions are kept for tests.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class AtlasLabel : public Node {
public:
    static AtlasLabel* create();
    static AtlasLabel* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int firstCharacter);

    bool init() override;
    // False for a non-positive item size.
    virtual bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int firstCharacter);

    // Points between neighbouring characters.
    virtual int getItemGap() const { return 0; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    const std::string& getCharMapFile() const { return _charMapFile; }
    int getItemWidth() const { return _itemWidth; }
    int getItemHeight() const { return _itemHeight; }
    int getFirstCharacter() const { return _firstCharacter; }

    // Lower-left corner of each character's cell in the label's space.
    const std::vector<Vec2>& getCharacterPositions() const { return _positions; }
    // Cell index of each character in the map; -1 below the first character.
    const std::vector<int>& getCharacterCells() const { return _cells; }

    // Lays the characters out again (after a gap change in a derived label).
    void updateAtlasValues();

    AtlasLabel() = default;

private:
    std::string _text;
    std::string _charMapFile;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _firstCharacter = 0;
    std::vector<Vec2> _positions;
    std::vector<int> _cells;
};

}  // namespace engine
