/*
 * Finds out a node's label kind by trying casts in turn: bitmap-font, system-font, then atlas. A
 * null node fails each cast and ends at the fallback return. set and get have to cover the same
 * kinds, or a text could be written but not read back.
 */
#include "Core/LabelText.h"

#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/SystemFontLabel.h"

bool LabelText::set(engine::Node* label, const std::string& text) {
    if (auto* bitmap = dynamic_cast<engine::BitmapFontLabel*>(label)) {
        bitmap->setString(text);
        return true;
    }
    if (auto* system = dynamic_cast<engine::SystemFontLabel*>(label)) {
        system->setString(text);
        return true;
    }
    if (auto* atlas = dynamic_cast<engine::AtlasLabel*>(label)) {
        atlas->setString(text);
        return true;
    }
    return false;
}

std::string LabelText::get(const engine::Node* label) {
    if (auto* bitmap = dynamic_cast<const engine::BitmapFontLabel*>(label)) return bitmap->getString();
    if (auto* system = dynamic_cast<const engine::SystemFontLabel*>(label)) return system->getString();
    if (auto* atlas = dynamic_cast<const engine::AtlasLabel*>(label)) return atlas->getString();
    return std::string();
}
