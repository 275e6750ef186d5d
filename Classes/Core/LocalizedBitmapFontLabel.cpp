/*
 * Feeds localized texts and font files into a bitmap-font label by asking LocalizationManager on
 * each call. setLocKey remembers the key, and the two replace methods build on it, so a key must
 * be set before them. Texts are fetched at the moment of the call, so a later language change
 * shows only after another call.
 */
#include "Core/LocalizedBitmapFontLabel.h"

#include "Core/LocalizationManager.h"

LocalizedBitmapFontLabel* LocalizedBitmapFontLabel::create() {
    return engine::createAndInit<LocalizedBitmapFontLabel>();
}

LocalizedBitmapFontLabel* LocalizedBitmapFontLabel::createWithBMFontLoc(const std::string& fontFile,
                                                                        const std::string& text,
                                                                        Alignment /*alignment*/, int maxLineWidth,
                                                                        const engine::Vec2& imageOffset) {
    auto* label = new LocalizedBitmapFontLabel();
    if (!label->init() || !label->setFntFile(fontFile, imageOffset)) {
        // The label is not yet in the autorelease pool, so it is deleted directly; deleting it
        // after autorelease would leave the pool a dangling pointer.
        delete label;
        return nullptr;
    }
    label->setMaxLineWidth(static_cast<float>(maxLineWidth));
    label->setString(text);
    label->autorelease();
    return label;
}

void LocalizedBitmapFontLabel::setLocKey(const std::string& key) {
    _locKey = key;
    setString(LocalizationManager::getInstance()->getLocalStringByKey(key));
}

// Starts from the stored key's text, not from what is shown, so it can be repeated: with "Lv [n]",
// the values 5 and then 6 give "Lv 5" and then "Lv 6".
void LocalizedBitmapFontLabel::replaceWithString(const std::string& value) {
    setString(LocalizationManager::getInstance()->getLocalStringByKeyReplaceString(_locKey, value));
}

void LocalizedBitmapFontLabel::replaceWithNumber(int number) {
    setString(LocalizationManager::getInstance()->getLocalStringByKeyReplaceNumber(_locKey, number));
}

void LocalizedBitmapFontLabel::setString(const std::string& text) { engine::BitmapFontLabel::setString(text); }

bool LocalizedBitmapFontLabel::setFntFile(const std::string& fontFile, const engine::Vec2& imageOffset) {
    return engine::BitmapFontLabel::setFntFile(LocalizationManager::getInstance()->getLocalizedFontFile(fontFile),
                                               imageOffset);
}

bool LocalizedBitmapFontLabel::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool LocalizedBitmapFontLabel::onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                                      const engine::Variant& value) {
    if (target != this || propertyName != "LocKey") return false;
    setLocKey(value.asString());
    return true;
}
