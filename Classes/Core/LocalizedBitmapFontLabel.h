#pragma once
// A bitmap-font label that shows texts by localization key and picks the
// per-language font file when one exists. Layout files build it through the
// bitmap-font label loader; their font file goes through the overriding
// setFntFile, and the custom property "LocKey" names the key.
//
// Ownership: created autoreleased like every node; the parent retains it.

#include <string>

#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/ui/BitmapFontLabel.h"

class LocalizedBitmapFontLabel : public engine::BitmapFontLabel, public engine::LayoutMemberVariableAssigner {
public:
    static LocalizedBitmapFontLabel* create();
    // Null when the font cannot be set. The alignment is not applied; the text
    // is shown as given.
    static LocalizedBitmapFontLabel* createWithBMFontLoc(const std::string& fontFile, const std::string& text,
                                                         Alignment alignment, int maxLineWidth,
                                                         const engine::Vec2& imageOffset = engine::Vec2());

    // Stores the key and shows its text.
    void setLocKey(const std::string& key);
    const std::string& getLocKey() const { return _locKey; }
    // Shows the stored key's text with its bracketed group filled.
    void replaceWithString(const std::string& value);
    void replaceWithNumber(int number);

    void setString(const std::string& text) override;
    // Uses <font up to its first dot>_<language>.fnt when that file exists.
    bool setFntFile(const std::string& fontFile, const engine::Vec2& imageOffset = engine::Vec2()) override;

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "LocKey" on this label sets the key; anything else is not ours.
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    LocalizedBitmapFontLabel() = default;

private:
    std::string _locKey;
};
