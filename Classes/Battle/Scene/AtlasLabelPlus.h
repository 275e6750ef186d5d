#pragma once
// The battle display's number label: an atlas label with a gap between its
// characters, asked by the engine's label every time it lays them out. Gap 0
// lays out like the plain atlas label.
//
// Ownership: a node of the display's tree. Main thread only.

#include <string>

#include "engine/ui/AtlasLabel.h"

class AtlasLabelPlus : public engine::AtlasLabel {
public:
    // Null when the node cannot be initialised.
    static AtlasLabelPlus* create();
    // A label with the text laid out; null for a non-positive item size.
    static AtlasLabelPlus* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                  int itemHeight, int itemGap, int firstCharacter);

    int getItemGap() const override { return _itemGap; }
    using engine::AtlasLabel::initWithString;
    // Stores the gap, then initialises the atlas label with the rest.
    virtual bool initWithString(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                                int itemGap, int firstCharacter);

private:
    int _itemGap = 0;
};
