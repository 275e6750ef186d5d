/*
 * Makes number labels with a gap between characters: the gap is kept here and all other set-up
 * goes to the engine's atlas label.
 */
#include "Battle/Scene/AtlasLabelPlus.h"

AtlasLabelPlus* AtlasLabelPlus::create() { return engine::createAndInit<AtlasLabelPlus>(); }

AtlasLabelPlus* AtlasLabelPlus::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                       int itemHeight, int itemGap, int firstCharacter) {
    AtlasLabelPlus* label = create();
    if (!label || !label->initWithString(text, charMapFile, itemWidth, itemHeight, itemGap, firstCharacter))
        return nullptr;
    return label;
}

bool AtlasLabelPlus::initWithString(const std::string& text, const std::string& charMapFile, int itemWidth,
                                    int itemHeight, int itemGap, int firstCharacter) {
    // Stored before the base call, which lays the text out and would otherwise read a gap of 0
    // through getItemGap.
    _itemGap = itemGap;
    return engine::AtlasLabel::initWithString(text, charMapFile, itemWidth, itemHeight, firstCharacter);
}
